#include "appsetup.h"

#include "fonts.h"
#include "version.h"

#include <QApplication>
#include <QIcon>

namespace Rimwise {

void setUpApplication(QApplication &app)
{
    QFont::insertSubstitution(arial(), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(arialNarrow(), QStringLiteral("Liberation Sans Narrow"));
    QApplication::setApplicationName(QStringLiteral("Rimwise"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
        .arg(Version::Major).arg(Version::Minor).arg(Version::Revision));
    QApplication::setDesktopFileName(QStringLiteral("rimwise"));
    QApplication::setFont(designFont(arial(), 12));
    const QIcon icon(QStringLiteral(":/pictures/icon.png"));
    if (!icon.isNull())
        app.setWindowIcon(icon);
}

} // namespace Rimwise
