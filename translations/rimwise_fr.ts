<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Candidates</name>
    <message>
        <source>Unknown Size Selected</source>
        <translation>Taille inconnue sélectionnée</translation>
    </message>
    <message>
        <source>No final drive ratio: engine speeds and restoring ratios are left out.</source>
        <translation>Pas de rapport de pont&#xa0;: les régimes moteur et les rapports de pont corrigés sont omis.</translation>
    </message>
    <message>
        <source>Final drive %1 (%2 with the new tires), top gear %3.</source>
        <translation>Rapport de pont %1 (%2 avec les nouveaux pneus), dernier rapport %3.</translation>
    </message>
    <message>
        <source>Final drive %1, top gear %2.</source>
        <translation>Rapport de pont %1, dernier rapport %2.</translation>
    </message>
    <message>
        <source>A candidate passes when its overall diameter is within %1 % of the original&apos;s and, where both service descriptions are known, its load and speed ratings are equal or greater, and the new wheel&apos;s rim width, %2 in, is within its approved range.</source>
        <translation>Une candidate est retenue quand son diamètre extérieur est à %1 % près de celui d&apos;origine et, si les deux descriptions de service sont connues, quand ses indices de charge et de vitesse sont égaux ou supérieurs, et quand la largeur de la nouvelle jante, %2 in, est dans sa plage homologuée.</translation>
    </message>
    <message>
        <source>A candidate passes when its overall diameter is within %1 % of the original&apos;s and, where both service descriptions are known, its load and speed ratings are equal or greater.</source>
        <translation>Une candidate est retenue quand son diamètre extérieur est à %1 % près de celui d&apos;origine et, si les deux descriptions de service sont connues, quand ses indices de charge et de vitesse sont égaux ou supérieurs.</translation>
    </message>
    <message>
        <source>%1 in: %2</source>
        <extracomment>a rim width in inches and how it suits the size: &quot;7.5 in: wider than approved&quot;</extracomment>
        <translation>%1 in&#xa0;: %2</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>the tire size&apos;s name</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Diameter</source>
        <extracomment>the tire&apos;s overall diameter</extracomment>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>the change of overall diameter from the original, in percent</extracomment>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Largeur de section</translation>
    </message>
    <message>
        <source>At 60 mph</source>
        <extracomment>the true speed while the speedometer shows 60 mph</extracomment>
        <translation>À 60 mph</translation>
    </message>
    <message>
        <source>At 100 km/h</source>
        <extracomment>the true speed while the speedometer shows 100 km/h</extracomment>
        <translation>À 100 km/h</translation>
    </message>
    <message>
        <source>rpm at 100 km/h</source>
        <extracomment>the engine speed at a true 100 km/h in top gear</extracomment>
        <translation>tr/min à 100 km/h</translation>
    </message>
    <message>
        <source>rpm at 65 mph</source>
        <extracomment>the engine speed at a true 65 mph in top gear</extracomment>
        <translation>tr/min à 65 mph</translation>
    </message>
    <message>
        <source>Restoring ratio</source>
        <extracomment>the final drive ratio that gives the original engine speed back</extracomment>
        <translation>Pont corrigé</translation>
    </message>
    <message>
        <source>Load and speed</source>
        <extracomment>the load index and speed symbol</extracomment>
        <translation>Charge et vitesse</translation>
    </message>
    <message>
        <source>Rim width</source>
        <translation>Largeur de jante</translation>
    </message>
    <message>
        <source>Passes</source>
        <extracomment>whether the candidate passes every check</extracomment>
        <translation>Retenue</translation>
    </message>
    <message>
        <source>equal or greater</source>
        <extracomment>the candidate&apos;s load and speed ratings against the original&apos;s</extracomment>
        <translation>égal ou supérieur</translation>
    </message>
    <message>
        <source>LOWER load and speed</source>
        <translation>charge et vitesse INFÉRIEURES</translation>
    </message>
    <message>
        <source>LOWER speed</source>
        <translation>vitesse INFÉRIEURE</translation>
    </message>
    <message>
        <source>LOWER load</source>
        <translation>charge INFÉRIEURE</translation>
    </message>
    <message>
        <source>%1 mph</source>
        <extracomment>a speed in miles per hour</extracomment>
        <translation>%1 mph</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <extracomment>a speed in kilometres per hour</extracomment>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>original</source>
        <extracomment>the original&apos;s row of the Passes column</extracomment>
        <translation>origine</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a service description and its verdict: &quot;121/118S: LOWER load&quot;</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>whether the candidate passes</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Origine&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is a candidate already</source>
        <translation>%1 est déjà une candidate</translation>
    </message>
    <message>
        <source>There are %1 candidates already; remove one to add %2</source>
        <translation>Il y a déjà %1 candidates&#xa0;; retirez-en une pour ajouter %2</translation>
    </message>
</context>
<context>
    <name>Cautions</name>
    <message>
        <source>{\q1\b\cb0\fs24  Special Cautions\par </source>
        <translation>{\q1\b\cb0\fs24  Mises en garde\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Special Cautions &amp; Warnings\par </source>
        <translation>{\q1\b\cb0\fs24  Précautions &amp; alertes\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Special Warnings!\par </source>
        <translation>{\q1\b\cb0\fs24  Avertissements !\par </translation>
    </message>
    <message>
        <source>{\q1\b\cb0\fs24  Beats me...software error.\par </source>
        <translation>{\q1\b\cb0\fs24  Mystère... bogue logiciel.\par </translation>
    </message>
    <message>
        <source>\fs16\  • Always use speed ratings and load ratings </source>
        <translation>\fs16\  • Indices de vitesse et de charge toujours </translation>
    </message>
    <message>
        <source>equal to or greater than the OE fitment.  </source>
        <translation>égaux ou supérieurs à la première monte.  </translation>
    </message>
    <message>
        <source>equal to or greater than the OE fitment.\par </source>
        <translation>égaux ou supérieurs à la première monte.\par </translation>
    </message>
    <message>
        <source>This is especially important for Light Truck tires.\par </source>
        <translation>C&apos;est essentiel pour les pneus utilitaires légers.\par </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing Flotation type tires.  </source>
        <translation>C&apos;est CRITIQUE en changeant des pneus flotation.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing to a Flotation type tire.  </source>
        <translation>C&apos;est CRITIQUE en passant à un pneu flotation.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing from a Light Truck tire.  </source>
        <translation>C&apos;est CRITIQUE en quittant un pneu utilitaire léger.  </translation>
    </message>
    <message>
        <source>This is CRITICAL when changing from a Flotation tire.  </source>
        <translation>C&apos;est CRITIQUE en quittant un pneu flotation.  </translation>
    </message>
    <message>
        <source>Double-check the actual vehicle full load vs. the load rating </source>
        <translation>Comparez la charge réelle du véhicule chargé à l&apos;indice </translation>
    </message>
    <message>
        <source>of the new tires at anticipated operating pressures.\par </source>
        <translation>de charge des nouveaux pneus aux pressions prévues.\par </translation>
    </message>
    <message>
        <source>  • Do not exceed recommended rim widths for a specific </source>
        <translation>  • Respectez les largeurs de jante admises pour la </translation>
    </message>
    <message>
        <source>tire size\par </source>
        <translation>taille de pneu\par </translation>
    </message>
    <message>
        <source>tire size</source>
        <translation>taille de pneu</translation>
    </message>
    <message>
        <source>  • Consider clearance on vehicle before installing tires</source>
        <translation>  • Vérifiez le dégagement avant de monter les pneus</translation>
    </message>
    <message>
        <source>  • Consider clearance on vehicle before installing tires </source>
        <translation>  • Vérifiez le dégagement avant de monter les pneus </translation>
    </message>
    <message>
        <source>\fs18 This program is only a guide and its results do not consider all factors.\par\par </source>
        <translation>\fs18 Ce programme n&apos;est qu&apos;un guide et ne tient pas compte de tous les facteurs.\par\par </translation>
    </message>
    <message>
        <source>\fs22 YOU are responsible for the tires you put on a vehicle.\par\par </source>
        <translation>\fs22 VOUS êtes responsable des pneus que vous montez.\par\par </translation>
    </message>
    <message>
        <source>\fs18 Always verify proper fitments.\par\par Check clearances after installing tires.</source>
        <translation>\fs18 Vérifiez toujours le montage.\par\par Vérifiez les dégagements après montage.</translation>
    </message>
    <message>
        <source>(Click for more information)</source>
        <translation>(Cliquer pour plus d&apos;infos)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rimwise compares the tire size on a vehicle now with a size you are considering.</source>
        <translation>Rimwise compare la taille de pneu actuelle d&apos;un véhicule avec une taille que vous envisagez.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>  rimwise [--sizing FILE]      open the window</source>
        <translation>  rimwise [--sizing FILE]      ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>  rimwise compare ORIGINAL NEW [--speed MPH] [--ratio R] [--new-ratio R] [--format FORMAT]</source>
        <translation>  rimwise compare ORIGINAL NEW [--speed MPH] [--ratio R] [--new-ratio R] [--format FORMAT]</translation>
    </message>
    <message>
        <source>                               [--plain] [--gears &quot;R1 R2 ...&quot; [--low-range R]]</source>
        <translation>                               [--plain] [--gears &quot;R1 R2 ...&quot; [--low-range R]]</translation>
    </message>
    <message>
        <source>                               [--wheel WHEEL [--new-wheel WHEEL]]</source>
        <translation>                               [--wheel WHEEL [--new-wheel WHEEL]]</translation>
    </message>
    <message>
        <source>  rimwise compare ORIGINAL NEW NEW... [--ratio R] [--new-ratio R] [--format FORMAT]</source>
        <translation>  rimwise compare ORIGINAL NEW NEW... [--ratio R] [--new-ratio R] [--format FORMAT]</translation>
    </message>
    <message>
        <source>  rimwise compare --vehicle FILE [--ratio R] [--new-ratio R] [--format FORMAT]</source>
        <translation>  rimwise compare --vehicle FILE [--ratio R] [--new-ratio R] [--format FORMAT]</translation>
    </message>
    <message>
        <source>  rimwise FILE.rimwise         open the window with a vehicle file</source>
        <translation>  rimwise FILE.rimwise         ouvrir la fenêtre avec un fichier de véhicule</translation>
    </message>
    <message>
        <source>  rimwise equivalents SIZE [--within PERCENT] [--rim INCHES]... [--kind metric|flotation]</source>
        <translation>  rimwise equivalents SIZE [--within PERCENT] [--rim INCHES]... [--kind metric|flotation]</translation>
    </message>
    <message>
        <source>                           [--all] [--format FORMAT] [--plain]</source>
        <translation>                           [--all] [--format FORMAT] [--plain]</translation>
    </message>
    <message>
        <source>  rimwise --help | --version</source>
        <translation>  rimwise --help | --version</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>  compare      both tires&apos; dimensions and the change, as the window shows them after the</source>
        <translation>  compare      les dimensions des deux pneus et l&apos;écart, comme la fenêtre les affiche une fois</translation>
    </message>
    <message>
        <source>               two sizes are entered; circumference and revolutions of each tire; the actual</source>
        <translation>               les deux tailles saisies&#xa0;; circonférence et tours de chaque pneu&#xa0;; la vitesse</translation>
    </message>
    <message>
        <source>               speed and, with --ratio, the engine speed; with --gears, every gear; with</source>
        <translation>               réelle et, avec --ratio, le régime moteur&#xa0;; avec --gears, chaque rapport&#xa0;; avec</translation>
    </message>
    <message>
        <source>               --wheel, the fitment; the cautions. With more than one new size (up to 8),</source>
        <translation>               --wheel, le montage&#xa0;; les mises en garde. Avec 2 à 8 nouvelles tailles,</translation>
    </message>
    <message>
        <source>               or a vehicle file&apos;s candidates, the candidates table: each size&apos;s diameter,</source>
        <translation>               ou les candidates d&apos;un fichier de véhicule, le tableau des candidates&#xa0;: diamètre,</translation>
    </message>
    <message>
        <source>               change, section width, actual speed at an indicated 60 mph and 100 km/h,</source>
        <translation>               écart, largeur de section de chaque taille, vitesse réelle pour 60 mph et 100 km/h</translation>
    </message>
    <message>
        <source>               with --ratio the engine speed at 65 mph and the restoring ratio, and the</source>
        <translation>               affichés, avec --ratio le régime moteur à 65 mph et le rapport de pont corrigé, et</translation>
    </message>
    <message>
        <source>               load and speed verdict</source>
        <translation>               le verdict charge et vitesse</translation>
    </message>
    <message>
        <source>  equivalents  every size that is made (of those the window offers) whose overall</source>
        <translation>  equivalents  toutes les tailles fabriquées (parmi celles de la fenêtre) dont le diamètre</translation>
    </message>
    <message>
        <source>               diameter is within PERCENT of SIZE&apos;s, the closest first</source>
        <translation>               extérieur est à PERCENT près de celui de SIZE, les plus proches en premier</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>  --speed MPH       what the speedometer shows, a whole number from 1 to 130 (default 65)</source>
        <translation>  --speed MPH       ce qu&apos;affiche le compteur, un nombre entier de 1 à 130 (par défaut 65)</translation>
    </message>
    <message>
        <source>  --new-ratio R     the final drive ratio on the new tires (default: the --ratio)</source>
        <translation>  --new-ratio R     le rapport de pont avec les nouveaux pneus (par défaut&#xa0;: celui de --ratio)</translation>
    </message>
    <message>
        <source>  --gears LIST      with --ratio: the transmission&apos;s ratios, first gear first, 1 to 10 of</source>
        <translation>  --gears LIST      avec --ratio&#xa0;: les rapports de la boîte, la première d&apos;abord, 1 à 10 valeurs de</translation>
    </message>
    <message>
        <source>                    0.40 to 8.00 (&quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;): engine speed in each</source>
        <translation>                    0.40 à 8.00 (&quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;)&#xa0;: régime moteur dans chaque</translation>
    </message>
    <message>
        <source>                    gear at 30, 50 and 70 mph, road speed at 2,000 and 3,000 rpm, and the</source>
        <translation>                    rapport à 30, 50 et 70 mph, vitesse à 2&#xa0;000 et 3&#xa0;000 tr/min, et la</translation>
    </message>
    <message>
        <source>                    crawl ratio (first gear x low range x final drive)</source>
        <translation>                    démultiplication totale (première x gamme courte x rapport de pont)</translation>
    </message>
    <message>
        <source>  --low-range R     with --gears: the transfer case&apos;s low range, 1.00 to 5.00</source>
        <translation>  --low-range R     avec --gears&#xa0;: la gamme courte de la boîte de transfert, 1.00 à 5.00</translation>
    </message>
    <message>
        <source>  --vehicle FILE    compare a vehicle file&apos;s original size with its candidates, through</source>
        <translation>  --vehicle FILE    comparer la taille d&apos;origine d&apos;un fichier de véhicule avec ses candidates,</translation>
    </message>
    <message>
        <source>                    its final drive and top gear (--ratio and --new-ratio win)</source>
        <translation>                    via son rapport de pont et son dernier rapport (--ratio et --new-ratio priment)</translation>
    </message>
    <message>
        <source>  --wheel WHEEL     the original tire&apos;s wheel, as 7x15+35, 7Jx15 ET35, 15x7 +35 or 17x9-12</source>
        <translation>  --wheel WHEEL     la jante du pneu d&apos;origine, p. ex. 7x15+35, 7Jx15 ET35, 15x7 +35 ou 17x9-12</translation>
    </message>
    <message>
        <source>                    offset -100 to +100 mm, within half the wheel&apos;s width): the fitment</source>
        <translation>                    déport -100 à +100 mm, dans la demi-largeur de la jante)&#xa0;: le montage</translation>
    </message>
    <message>
        <source>                    of both tires on their wheels</source>
        <translation>                    des deux pneus sur leurs jantes</translation>
    </message>
    <message>
        <source>  --new-wheel WHEEL the new tire&apos;s wheel (default: the --wheel)</source>
        <translation>  --new-wheel WHEEL la jante du nouveau pneu (par défaut&#xa0;: celle de --wheel)</translation>
    </message>
    <message>
        <source>  --rim INCHES      only sizes for this rim diameter, 12 to 24; may be given again</source>
        <translation>  --rim INCHES      seulement les tailles pour ce diamètre de jante, 12 à 24&#xa0;; répétable</translation>
    </message>
    <message>
        <source>  --kind KIND       only metric or only flotation sizes</source>
        <translation>  --kind KIND       seulement les tailles métriques ou seulement les tailles flotation</translation>
    </message>
    <message>
        <source>  --all             every width, series and rim combination, made or not</source>
        <translation>  --all             toutes les combinaisons de largeur, série et jante, fabriquées ou non</translation>
    </message>
    <message>
        <source>  --format FORMAT   text (default), csv, json or markdown</source>
        <translation>  --format FORMAT   text (par défaut), csv, json ou markdown</translation>
    </message>
    <message>
        <source>  --sizing FILE     read the size data from FILE instead of the sizing.txt beside the</source>
        <translation>  --sizing FILE     lire les données de tailles dans FILE au lieu du sizing.txt placé à côté du</translation>
    </message>
    <message>
        <source>                    program (also RIMWISE_SIZING=FILE in the environment; --sizing wins)</source>
        <translation>                    programme (aussi RIMWISE_SIZING=FILE dans l&apos;environnement&#xa0;; --sizing prime)</translation>
    </message>
    <message>
        <source>  --units UNITS     imperial (default): inches and mph first; metric: millimetres and km/h</source>
        <translation>  --units UNITS     imperial (par défaut)&#xa0;: pouces et mph d&apos;abord&#xa0;; metric&#xa0;: millimètres et km/h</translation>
    </message>
    <message>
        <source>                    first, in the text, Markdown and CSV output (JSON and --plain are</source>
        <translation>                    d&apos;abord, dans les sorties texte, Markdown et CSV (JSON et --plain sont</translation>
    </message>
    <message>
        <source>                    the same in both)</source>
        <translation>                    identiques dans les deux)</translation>
    </message>
    <message>
        <source>  --lang LANGUAGE   the language of the text output and the messages: de, es, fr or en</source>
        <translation>  --lang LANGUAGE   la langue de la sortie texte et des messages&#xa0;: de, es, fr ou en</translation>
    </message>
    <message>
        <source>                    (default: the LANGUAGE variable, else the system&apos;s locale)</source>
        <translation>                    (par défaut&#xa0;: la variable LANGUAGE, sinon la langue du système)</translation>
    </message>
    <message>
        <source>  --plain           with --format csv: every cell a plain number, the unit in the column&apos;s</source>
        <translation>  --plain           avec --format csv&#xa0;: chaque cellule un simple nombre, l&apos;unité dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>                    header (one record per tire); the equivalents&apos; CSV is always so</source>
        <translation>                    de colonne (un enregistrement par pneu)&#xa0;; le CSV des équivalences l&apos;est toujours</translation>
    </message>
    <message>
        <source>  -h, --help        this help</source>
        <translation>  -h, --help        cette aide</translation>
    </message>
    <message>
        <source>  -v, --version     the version</source>
        <translation>  -v, --version     la version</translation>
    </message>
    <message>
        <source>Size forms (letters in any case; blanks may stand between the pieces):</source>
        <translation>Formes de taille (lettres majuscules ou minuscules&#xa0;; espaces permis entre les éléments)&#xa0;:</translation>
    </message>
    <message>
        <source>  metric     195/60R15  P195/60R15  LT285/75R16  285/75R16LT  225/45ZR17  195/60-15</source>
        <translation>  metric     195/60R15  P195/60R15  LT285/75R16  285/75R16LT  225/45ZR17  195/60-15</translation>
    </message>
    <message>
        <source>             205/55/R16  &quot;205 55 R16&quot;; without P or LT a metric size is a passenger</source>
        <translation>             205/55/R16  &quot;205 55 R16&quot;&#xa0;; sans P ni LT, une taille métrique est une taille</translation>
    </message>
    <message>
        <source>             size, unless a load range or a dual load index (126/123R) marks it light truck</source>
        <translation>             tourisme, sauf si une gamme de charge ou un double indice (126/123R) en fait une LT</translation>
    </message>
    <message>
        <source>  flotation  33x12.50R15LT  33X12.50R15  33x12.5-15  35x12.50x20  LT33x12.50R17</source>
        <translation>  flotation  33x12.50R15LT  33X12.50R15  33x12.5-15  35x12.50x20  LT33x12.50R17</translation>
    </message>
    <message>
        <source>             (a size of sizing.txt&apos;s list)</source>
        <translation>             (une taille de la liste de sizing.txt)</translation>
    </message>
    <message>
        <source>  After the size, each optional: a service description (91H, 112/109S, 100V, (Y)), a</source>
        <translation>  Après la taille, chacun facultatif&#xa0;: une description de service (91H, 112/109S, 100V, (Y)), une</translation>
    </message>
    <message>
        <source>  load range (C, D, E, F, LRE, &quot;Load Range E&quot;, 6PR 8PR 10PR 12PR), the marks XL, SL,</source>
        <translation>  gamme de charge (C, D, E, F, LRE, &quot;Load Range E&quot;, 6PR 8PR 10PR 12PR), les marquages XL, SL,</translation>
    </message>
    <message>
        <source>  EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, 3PMSF (ignored), and HWY or TRAC, the tread</source>
        <translation>  EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, 3PMSF (ignorés), et HWY ou TRAC, la sculpture</translation>
    </message>
    <message>
        <source>  of a light-truck or flotation size. A size of more than one word is one argument:</source>
        <translation>  d&apos;une taille LT ou flotation. Une taille de plus d&apos;un mot est un seul argument&#xa0;:</translation>
    </message>
    <message>
        <source>  quote it. Trailer (ST), temporary spare (T) and numeric sizes (7.50-16) are not</source>
        <translation>  mettez-la entre guillemets. Les tailles remorque (ST), secours temporaire (T) et numériques</translation>
    </message>
    <message>
        <source>  compared (exit status 3).</source>
        <translation>  (7.50-16) ne sont pas comparées (code de sortie 3).</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>  rimwise compare P195/60R15 P205/55R16</source>
        <translation>  rimwise compare P195/60R15 P205/55R16</translation>
    </message>
    <message>
        <source>  rimwise compare &quot;LT285/75R16 121/118S&quot; &quot;LT305/70R16 TRAC&quot; --ratio 3.73 --format json</source>
        <translation>  rimwise compare &quot;LT285/75R16 121/118S&quot; &quot;LT305/70R16 TRAC&quot; --ratio 3.73 --format json</translation>
    </message>
    <message>
        <source>  rimwise compare P215/60R16 P235/55R17 --wheel &quot;6.5x16 ET45&quot; --new-wheel 7.5x17+40</source>
        <translation>  rimwise compare P215/60R16 P235/55R17 --wheel &quot;6.5x16 ET45&quot; --new-wheel 7.5x17+40</translation>
    </message>
    <message>
        <source>  rimwise equivalents 33x12.50R15LT --within 2 --rim 17 --rim 18</source>
        <translation>  rimwise equivalents 33x12.50R15LT --within 2 --rim 17 --rim 18</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 sizing.txt cannot be read; 2 a usage error or a size that cannot</source>
        <translation>Codes de sortie&#xa0;: 0 terminé&#xa0;; 1 sizing.txt illisible&#xa0;; 2 erreur d&apos;utilisation ou taille</translation>
    </message>
    <message>
        <source>be read; 3 a size Rimwise does not know; 4 the vehicle file cannot be read.</source>
        <translation>illisible&#xa0;; 3 taille inconnue de Rimwise&#xa0;; 4 fichier de véhicule illisible.</translation>
    </message>
    <message>
        <source>rimwise --help lists the commands, options and size forms.
</source>
        <translation>rimwise --help liste les commandes, les options et les formes de taille.
</translation>
    </message>
    <message>
        <source>--%1 is given %2 times; give it once</source>
        <translation>--%1 est donnée %2 fois&#xa0;; donnez-la une seule fois</translation>
    </message>
    <message>
        <source>--format &quot;%1&quot;: the formats are text, csv, json and markdown</source>
        <translation>--format &quot;%1&quot;&#xa0;: les formats sont text, csv, json et markdown</translation>
    </message>
    <message>
        <source>--plain is for CSV: give it with --format csv</source>
        <translation>--plain concerne le CSV&#xa0;: donnez-la avec --format csv</translation>
    </message>
    <message>
        <source>--units &quot;%1&quot;: the units are imperial and metric</source>
        <translation>--units &quot;%1&quot;&#xa0;: les unités sont imperial et metric</translation>
    </message>
    <message>
        <source>give the ratios, first gear first, as in &quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;</source>
        <translation>donnez les rapports, la première d&apos;abord, par exemple &quot;4.17 2.34 1.52 1.14 0.87 0.69&quot;</translation>
    </message>
    <message>
        <source>--gears needs --ratio, the final drive ratio on the original tires</source>
        <translation>--gears nécessite --ratio, le rapport de pont avec les pneus d&apos;origine</translation>
    </message>
    <message>
        <source>--low-range needs --gears, the transmission&apos;s ratios</source>
        <translation>--low-range nécessite --gears, les rapports de la boîte</translation>
    </message>
    <message>
        <source>--low-range &quot;%1&quot;: a low range is a ratio from 1.00 to 5.00, such as 2.72</source>
        <translation>--low-range &quot;%1&quot;&#xa0;: une gamme courte est un rapport de 1.00 à 5.00, par exemple 2.72</translation>
    </message>
    <message>
        <source>--new-ratio needs --ratio, the final drive ratio on the original tires</source>
        <translation>--new-ratio nécessite --ratio, le rapport de pont avec les pneus d&apos;origine</translation>
    </message>
    <message>
        <source>--sizing &quot;&quot;: name a size data file, such as --sizing ~/sizing.txt</source>
        <translation>--sizing &quot;&quot;&#xa0;: indiquez un fichier de données de tailles, par exemple --sizing ~/sizing.txt</translation>
    </message>
    <message>
        <source>%1: the tire&apos;s rim diameter is not known</source>
        <translation>%1&#xa0;: le diamètre de jante du pneu est inconnu</translation>
    </message>
    <message>
        <source>%1 takes %2, but %3 arguments were given (&quot;%4&quot;); a size of more than one word, such as &quot;P195/60R15 91H&quot;, is one argument: quote it</source>
        <translation>%1 accepte %2, mais %3 arguments ont été donnés (&quot;%4&quot;)&#xa0;; une taille de plus d&apos;un mot, comme &quot;P195/60R15 91H&quot;, est un seul argument&#xa0;: mettez-la entre guillemets</translation>
    </message>
    <message>
        <source>one size</source>
        <translation>une taille</translation>
    </message>
    <message>
        <source>two sizes</source>
        <translation>deux tailles</translation>
    </message>
    <message>
        <source>%1: %2 The options of %1 are %3.</source>
        <translation>%1&#xa0;: %2 Les options de %1 sont %3.</translation>
    </message>
    <message>
        <source>--vehicle FILE takes the sizes from the file; give no sizes with it (&quot;%1&quot; given)</source>
        <translation>--vehicle FILE prend les tailles dans le fichier&#xa0;; n&apos;en donnez aucune avec elle (&quot;%1&quot; donné)</translation>
    </message>
    <message>
        <source>--vehicle &quot;&quot;: name a vehicle file, such as --vehicle truck.rimwise</source>
        <translation>--vehicle &quot;&quot;&#xa0;: indiquez un fichier de véhicule, par exemple --vehicle truck.rimwise</translation>
    </message>
    <message>
        <source>compare takes at most %1 new sizes, but %2 were given</source>
        <translation>compare accepte au plus %1 nouvelles tailles, mais %2 ont été données</translation>
    </message>
    <message>
        <source>--speed is for two sizes: the candidates table gives each size at %1 mph, %2 km/h and, with --ratio, the engine speed at %3 mph</source>
        <translation>--speed concerne deux tailles&#xa0;: le tableau des candidates donne chaque taille à %1 mph, %2 km/h et, avec --ratio, le régime moteur à %3 mph</translation>
    </message>
    <message>
        <source>--plain is for two sizes; the candidates table&apos;s CSV has one record per size</source>
        <translation>--plain concerne deux tailles&#xa0;; le CSV du tableau des candidates a un enregistrement par taille</translation>
    </message>
    <message>
        <source>--%1 is for two sizes: the gear table compares the original with one new size</source>
        <translation>--%1 concerne deux tailles&#xa0;: le tableau des rapports compare l&apos;origine avec une seule nouvelle taille</translation>
    </message>
    <message>
        <source>--%1 is for two sizes; the candidates&apos; rim widths are checked against the wheels of a vehicle file (--vehicle)</source>
        <translation>--%1 concerne deux tailles&#xa0;; les largeurs de jante des candidates sont vérifiées sur les jantes d&apos;un fichier de véhicule (--vehicle)</translation>
    </message>
    <message>
        <source>; a size of more than one word, such as &quot;P195/60R15 91H&quot;, is one argument: quote it</source>
        <translation>; une taille de plus d&apos;un mot, comme &quot;P195/60R15 91H&quot;, est un seul argument&#xa0;: mettez-la entre guillemets</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is given twice</source>
        <translation>%1, &quot;%2&quot;, est donnée deux fois</translation>
    </message>
    <message>
        <source>compare needs two sizes, ORIGINAL and NEW, as in rimwise compare P195/60R15 P205/55R16</source>
        <translation>compare nécessite deux tailles, ORIGINAL et NEW, par exemple rimwise compare P195/60R15 P205/55R16</translation>
    </message>
    <message>
        <source>--speed &quot;%1&quot;: the speed is a whole number of miles per hour from %2 to %3</source>
        <translation>--speed &quot;%1&quot;&#xa0;: la vitesse est un nombre entier de miles à l&apos;heure de %2 à %3</translation>
    </message>
    <message>
        <source>--new-wheel needs --wheel, the original tire&apos;s wheel</source>
        <translation>--new-wheel nécessite --wheel, la jante du pneu d&apos;origine</translation>
    </message>
    <message>
        <source>--wheel (for NEW, as no --new-wheel is given)</source>
        <translation>--wheel (pour NEW, puisque --new-wheel n&apos;est pas donnée)</translation>
    </message>
    <message>
        <source>equivalents needs a size, as in rimwise equivalents P195/60R15</source>
        <translation>equivalents nécessite une taille, par exemple rimwise equivalents P195/60R15</translation>
    </message>
    <message>
        <source>--rim &quot;%1&quot;: a rim diameter is a whole number of inches from %2 to %3</source>
        <translation>--rim &quot;%1&quot;&#xa0;: un diamètre de jante est un nombre entier de pouces de %2 à %3</translation>
    </message>
    <message>
        <source>--kind &quot;%1&quot;: the kinds are metric and flotation</source>
        <translation>--kind &quot;%1&quot;&#xa0;: les types sont metric et flotation</translation>
    </message>
    <message>
        <source>a command is needed: compare or equivalents</source>
        <translation>une commande est nécessaire&#xa0;: compare ou equivalents</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; before a command only --help and --version are understood</source>
        <translation>option inconnue &quot;%1&quot;&#xa0;; avant une commande, seules --help et --version sont comprises</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are compare and equivalents</source>
        <translation>commande inconnue &quot;%1&quot;&#xa0;; les commandes sont compare et equivalents</translation>
    </message>
    <message>
        <source>--within &quot;%1&quot;: the change is a percentage from 0 to %2, such as 3</source>
        <translation>--within &quot;%1&quot;&#xa0;: l&apos;écart est un pourcentage de 0 à %2, par exemple 3</translation>
    </message>
    <message>
        <source>  --ratio R         the final drive ratio on the original tires, above 0 and up to 100:</source>
        <translation>  --ratio R         le rapport de pont avec les pneus d&apos;origine, au-dessus de 0 et jusqu&apos;à 100&#xa0;:</translation>
    </message>
    <message>
        <source>                    engine speed on both tires</source>
        <translation>                    régime moteur avec les deux pneus</translation>
    </message>
    <message>
        <source>  --within PERCENT  the largest change of overall diameter, either way, 0 to 100 (default 3)</source>
        <translation>  --within PERCENT  l&apos;écart maximal de diamètre extérieur, dans un sens ou l&apos;autre, de 0 à 100 (par défaut 3)</translation>
    </message>
    <message>
        <source>--%1 &quot;%2&quot;: a final drive ratio is a positive number up to %3, such as %4</source>
        <extracomment>%3 is the largest ratio read, %4 an example in the reader&apos;s number style</extracomment>
        <translation>--%1 &quot;%2&quot;&#xa0;: un rapport de pont est un nombre positif jusqu&apos;à %3, par exemple %4</translation>
    </message>
    <message>
        <source>                    (rim width 3.5 to 17 in by 0.5, its diameter the tire&apos;s rim diameter,</source>
        <translation>                    (largeur 3.5 à 17 in par pas de 0.5, diamètre égal à celui de la jante du pneu,</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Unknown Size Selected</source>
        <translation>Taille inconnue sélectionnée</translation>
    </message>
    <message>
        <source>%1 kg (%2 lb)</source>
        <extracomment>a tire&apos;s load rating: kilograms, then pounds</extracomment>
        <translation>%1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>above %1 km/h (above %2 mph)</source>
        <translation>au-delà de %1 km/h (au-delà de %2 mph)</translation>
    </message>
    <message>
        <source>%1 km/h (%2 mph)</source>
        <extracomment>a tire&apos;s speed rating: km/h, then mph</extracomment>
        <translation>%1 km/h (%2 mph)</translation>
    </message>
    <message>
        <source>While the speedometer shows %1, the actual speed on %2 is %3.</source>
        <translation>Quand le compteur affiche %1, la vitesse réelle avec %2 est de %3.</translation>
    </message>
    <message>
        <source>While the speedometer shows %1 mph, the actual speed on %2 is %3 mph.</source>
        <translation>Quand le compteur affiche %1 mph, la vitesse réelle avec %2 est de %3 mph.</translation>
    </message>
    <message>
        <source>Engine speed while the speedometer shows %1: %2 rpm on %3 with a %4 final drive, %5 rpm on %6 (actual %7) with %8. A final drive of %9 restores the original engine speed at the same road speed.</source>
        <translation>Régime moteur quand le compteur affiche %1&#xa0;: %2 tr/min avec %3 et un rapport de pont de %4, %5 tr/min avec %6 (vitesse réelle %7) et un rapport de %8. Un rapport de pont de %9 rétablit le régime moteur d&apos;origine à la même vitesse sur route.</translation>
    </message>
    <message>
        <source>Engine speed while the speedometer shows %1 mph: %2 rpm on %3 with a %4 final drive, %5 rpm on %6 (actual %7 mph) with %8. A final drive of %9 restores the original engine speed at the same road speed.</source>
        <translation>Régime moteur quand le compteur affiche %1 mph&#xa0;: %2 tr/min avec %3 et un rapport de pont de %4, %5 tr/min avec %6 (vitesse réelle %7 mph) et un rapport de %8. Un rapport de pont de %9 rétablit le régime moteur d&apos;origine à la même vitesse sur route.</translation>
    </message>
    <message>
        <source>At the same road speed, %1, the engine turns %2 rpm on %3 with %4, against %5 rpm on %6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a whole mph.</source>
        <translation>À la même vitesse sur route, %1, le moteur tourne à %2 tr/min avec %3 et un rapport de %4, contre %5 tr/min avec %6&#xa0;; les %7 tr/min ci-dessus sont ce qu&apos;affiche le nouveau compte-tours, à la vitesse réelle arrondie au mph entier.</translation>
    </message>
    <message>
        <source>At the same road speed, %1 mph, the engine turns %2 rpm on %3 with %4, against %5 rpm on %6; the %7 rpm above is what the new tachometer shows, at the actual speed rounded to a whole mph.</source>
        <translation>À la même vitesse sur route, %1 mph, le moteur tourne à %2 tr/min avec %3 et un rapport de %4, contre %5 tr/min avec %6&#xa0;; les %7 tr/min ci-dessus sont ce qu&apos;affiche le nouveau compte-tours, à la vitesse réelle arrondie au mph entier.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonférence</translation>
    </message>
    <message>
        <source>Circumference (mm)</source>
        <translation>Circonférence (mm)</translation>
    </message>
    <message>
        <source>Revolutions per mile</source>
        <translation>Tours par mile</translation>
    </message>
    <message>
        <source>Revolutions per km</source>
        <translation>Tours par km</translation>
    </message>
    <message>
        <source>Revolutions per mile, loaded (estimate)</source>
        <translation>Tours par mile, en charge (estimation)</translation>
    </message>
    <message>
        <source>Revolutions per km, loaded (estimate)</source>
        <translation>Tours par km, en charge (estimation)</translation>
    </message>
    <message>
        <source>Tread</source>
        <extracomment>a tire&apos;s tread pattern: highway or traction</extracomment>
        <translation>Sculpture</translation>
    </message>
    <message>
        <source>Load range</source>
        <translation>Gamme de charge</translation>
    </message>
    <message>
        <source>Service description</source>
        <extracomment>the load index and speed symbol after a size, as 91H</extracomment>
        <translation>Description de service</translation>
    </message>
    <message>
        <source>Load per tire</source>
        <translation>Charge par pneu</translation>
    </message>
    <message>
        <source>Speed rating</source>
        <translation>Indice de vitesse</translation>
    </message>
    <message>
        <source>Cautions:</source>
        <translation>Mises en garde&#xa0;:</translation>
    </message>
    <message>
        <source>**Original:** %1  
**New:** %2

</source>
        <translation>**Origine&#xa0;:** %1  
**Nouveau&#xa0;:** %2

</translation>
    </message>
    <message>
        <source>**Speed:** </source>
        <translation>**Vitesse&#xa0;:** </translation>
    </message>
    <message>
        <source>**Engine:** </source>
        <translation>**Moteur&#xa0;:** </translation>
    </message>
    <message>
        <source>**Load and speed:** </source>
        <translation>**Charge et vitesse&#xa0;:** </translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>the heading of the CSV&apos;s first column, the figures&apos; names</extracomment>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Speed (km/h)</source>
        <translation>Vitesse (km/h)</translation>
    </message>
    <message>
        <source>Speed (mph)</source>
        <translation>Vitesse (mph)</translation>
    </message>
    <message>
        <source>Final drive ratio</source>
        <translation>Rapport de pont</translation>
    </message>
    <message>
        <source>Engine speed (rpm)</source>
        <translation>Régime moteur (tr/min)</translation>
    </message>
    <message>
        <source>Engine speed at the same road speed (rpm)</source>
        <translation>Régime moteur à la même vitesse sur route (tr/min)</translation>
    </message>
    <message>
        <source>Ratio restoring the original engine speed</source>
        <translation>Rapport de pont rétablissant le régime d&apos;origine</translation>
    </message>
    <message>
        <source>Load and speed check</source>
        <translation>Contrôle charge et vitesse</translation>
    </message>
    <message>
        <source>Cautions</source>
        <translation>Mises en garde</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>a CSV record&apos;s caption: a sentence about the figures follows</extracomment>
        <translation>Note</translation>
    </message>
    <message>
        <source>, its %1 kg divided by %2 for a passenger tire on a light truck,</source>
        <translation>, soit ses %1 kg divisés par %2 pour un pneu tourisme sur un utilitaire léger,</translation>
    </message>
    <message>
        <source>equal or greater</source>
        <extracomment>the verdict&apos;s words: &quot;equal or greater&quot; or &quot;LOWER&quot;</extracomment>
        <translation>égal ou supérieur</translation>
    </message>
    <message>
        <source>LOWER</source>
        <extracomment>the verdict&apos;s words: a rating below the original tire&apos;s</extracomment>
        <translation>INFÉRIEUR</translation>
    </message>
    <message>
        <source>its load rating is %1 (%2 against %3 kg)</source>
        <extracomment>%1 is &quot;equal or greater&quot; or &quot;LOWER&quot;</extracomment>
        <translation>son indice de charge est %1 (%2 contre %3 kg)</translation>
    </message>
    <message>
        <source>its speed rating is %1 (%2 against %3)</source>
        <extracomment>%1 is &quot;equal or greater&quot; or &quot;LOWER&quot;; %2 and %3 speed symbols</extracomment>
        <translation>son indice de vitesse est %1 (%2 contre %3)</translation>
    </message>
    <message>
        <source>Load and speed ratings of %1: %2, and %3.</source>
        <translation>Indices de charge et de vitesse de %1&#xa0;: %2, et %3.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Original:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;New:&lt;/b&gt; %2&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;b&gt;Origine&#xa0;:&lt;/b&gt; %1&lt;br/&gt;&lt;b&gt;Nouveau&#xa0;:&lt;/b&gt; %2&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Revolutions are geometric, from the unloaded diameter; published figures, measured under load, run a few percent higher.</source>
        <translation>Les tours sont géométriques, calculés sur le diamètre sans charge&#xa0;; les valeurs publiées, mesurées en charge, sont de quelques pour cent plus élevées.</translation>
    </message>
    <message>
        <source>Loaded revolutions are an estimate: a loaded tire rolls on a circumference about 3% smaller.</source>
        <translation>Les tours en charge sont une estimation&#xa0;: un pneu chargé roule sur une circonférence d&apos;environ 3 % plus petite.</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Origine&#xa0;:</translation>
    </message>
    <message>
        <source>New:</source>
        <translation>Nouveau&#xa0;:</translation>
    </message>
    <message>
        <source>traction</source>
        <extracomment>a tire&apos;s tread pattern, as the HWY lamp names it</extracomment>
        <translation>traction</translation>
    </message>
    <message>
        <source>highway</source>
        <translation>route</translation>
    </message>
</context>
<context>
    <name>ComparisonPage</name>
    <message>
        <source>Speedometer shows</source>
        <translation>Le compteur affiche</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Vitesse réelle</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>Régime moteur</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Pneus d&apos;origine</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Nouveaux pneus</translation>
    </message>
    <message>
        <source>Gears (final drive %1; each figure original / new tires)</source>
        <translation>Rapports (rapport de pont %1&#xa0;; chaque valeur&#xa0;: pneus d&apos;origine / nouveaux pneus)</translation>
    </message>
    <message>
        <source>Wheels and fitment</source>
        <translation>Jantes et montage</translation>
    </message>
    <message>
        <source>Cautions</source>
        <extracomment>the printed page&apos;s heading over the cautions</extracomment>
        <translation>Mises en garde</translation>
    </message>
</context>
<context>
    <name>Details</name>
    <message>
        <source>Road speed</source>
        <translation>Vitesse sur route</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>Régime moteur</translation>
    </message>
    <message>
        <source>rpm</source>
        <extracomment>engine speed&apos;s unit, revolutions per minute</extracomment>
        <translation>tr/min</translation>
    </message>
    <message>
        <source>%1, original</source>
        <extracomment>a chart&apos;s line: a gear (&quot;1st&quot;) on the original tires</extracomment>
        <translation>%1, origine</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>a chart&apos;s line: a gear (&quot;1st&quot;) on the new tires</extracomment>
        <translation>%1, nouveau</translation>
    </message>
    <message>
        <source>Cruising range</source>
        <translation>Plage de croisière</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Pneus d&apos;origine</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Nouveaux pneus</translation>
    </message>
    <message>
        <source>Cruising range (drag, or Up and Down)</source>
        <translation>Plage de croisière (faire glisser, ou flèches Haut et Bas)</translation>
    </message>
    <message>
        <source>Engine speed in each gear</source>
        <translation>Régime moteur dans chaque rapport</translation>
    </message>
    <message>
        <source>Actual speed against the speedometer</source>
        <translation>Vitesse réelle selon la vitesse affichée</translation>
    </message>
    <message>
        <source>Indicated speed</source>
        <translation>Vitesse affichée</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Vitesse réelle</translation>
    </message>
    <message>
        <source>Actual speed on the new tires</source>
        <translation>Vitesse réelle avec les nouveaux pneus</translation>
    </message>
    <message>
        <source>Speedometer error</source>
        <translation>Erreur du compteur</translation>
    </message>
    <message>
        <source>Gears (each figure original / new tires, at true road speeds; %1):</source>
        <extracomment>%1 &quot;low range 2.72&quot; or &quot;no low range&quot;</extracomment>
        <translation>Rapports (chaque valeur&#xa0;: pneus d&apos;origine / nouveaux pneus, aux vitesses réelles&#xa0;; %1)&#xa0;:</translation>
    </message>
    <message>
        <source>low range %1</source>
        <translation>gamme courte %1</translation>
    </message>
    <message>
        <source>no low range</source>
        <translation>sans gamme courte</translation>
    </message>
    <message>
        <source>Gear %1 (%2) rpm at %3 %4</source>
        <translation>Rapport %1 (%2) tr/min à %3 %4</translation>
    </message>
    <message>
        <source>Gear %1 (%2) %3 at %4 rpm</source>
        <translation>Rapport %1 (%2) %3 à %4 tr/min</translation>
    </message>
    <message>
        <source>Crawl ratio</source>
        <translation>Démultiplication totale</translation>
    </message>
    <message>
        <source>mph</source>
        <extracomment>the unit of road speed, after a number</extracomment>
        <translation>mph</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>Overall diameter</source>
        <translation>Diamètre extérieur</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Circonférence</translation>
    </message>
    <message>
        <source>Revolutions per mile</source>
        <translation>Tours par mile</translation>
    </message>
    <message>
        <source>Revolutions per kilometre</source>
        <translation>Tours par kilomètre</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Largeur de section</translation>
    </message>
    <message>
        <source>Sidewall height</source>
        <translation>Hauteur de flanc</translation>
    </message>
    <message>
        <source>The whole section height: section width × series. The main window&apos;s table shows the section height less 12.7 mm (half an inch).</source>
        <translation>La hauteur de section entière&#xa0;: largeur de section × série. Le tableau de la fenêtre principale indique la hauteur de section moins 12,7 mm (un demi-pouce).</translation>
    </message>
    <message>
        <source>original</source>
        <translation>origine</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>Sidewall height is the whole section height, width × series; the main window&apos;s table shows the section height less 12.7 mm (half an inch).</source>
        <translation>La hauteur de flanc est la hauteur de section entière, largeur × série&#xa0;; le tableau de la fenêtre principale indique la hauteur de section moins 12,7 mm (un demi-pouce).</translation>
    </message>
    <message>
        <source>Sidewall height is the whole section height, width × series: %1. The main window&apos;s table shows %2 less 12.7 mm (half an inch) as its Section Height: %3.</source>
        <extracomment>%1 the sides&apos; sums, %2 &quot;each&quot; or &quot;it&quot;, %3 the sides&apos; section heights as the main table shows them</extracomment>
        <translation>La hauteur de flanc est la hauteur de section entière, largeur × série&#xa0;: %1. Le tableau de la fenêtre principale indique %2 moins 12,7 mm (un demi-pouce) dans sa ligne Hauteur flanc&#xa0;: %3.</translation>
    </message>
    <message>
        <source>each</source>
        <translation>chaque hauteur</translation>
    </message>
    <message>
        <source>it</source>
        <translation>cette hauteur</translation>
    </message>
    <message>
        <source>measured diameter cleared: the original size is %1</source>
        <translation>diamètre mesuré effacé&#xa0;: la taille d&apos;origine est %1</translation>
    </message>
    <message>
        <source>measured diameter cleared: the new size is %1</source>
        <translation>diamètre mesuré effacé&#xa0;: la nouvelle taille est %1</translation>
    </message>
    <message>
        <source>nominal size used</source>
        <translation>taille nominale utilisée</translation>
    </message>
    <message>
        <source>not a tire diameter (612 mm, or inches, as 24.1)</source>
        <translation>pas un diamètre de pneu (612 mm, ou en pouces, par exemple 24.1)</translation>
    </message>
    <message>
        <source>not a tire diameter (inches, as 24.1, or 612 mm)</source>
        <translation>pas un diamètre de pneu (en pouces, par exemple 24.1, ou 612 mm)</translation>
    </message>
    <message>
        <source>measured diameters</source>
        <translation>diamètres mesurés</translation>
    </message>
    <message>
        <source>measured diameter of the original tire</source>
        <translation>diamètre mesuré du pneu d&apos;origine</translation>
    </message>
    <message>
        <source>measured diameter of the new tire</source>
        <translation>diamètre mesuré du nouveau pneu</translation>
    </message>
    <message>
        <source>The speed, odometer, calibrator and gearing figures use the %1.</source>
        <extracomment>%1 &quot;nominal diameters&quot; or which measured diameters</extracomment>
        <translation>Les valeurs de vitesse, de compteur kilométrique, de recalibrage et de rapports reposent sur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>nominal diameters</source>
        <translation>diamètres nominaux</translation>
    </message>
    <message>
        <source>Circumference and revolutions are geometric figures (pi × the overall diameter). Published figures, measured under load, run a few percent higher; see the loaded estimate below.</source>
        <translation>La circonférence et les tours sont des valeurs géométriques (pi × le diamètre extérieur). Les valeurs publiées, mesurées en charge, sont de quelques pour cent plus élevées&#xa0;; voir l&apos;estimation en charge ci-dessous.</translation>
    </message>
    <message>
        <source>Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/km, new %2 rev/km.</source>
        <translation>Estimation en charge (circonférence environ 3 % plus petite, comme la mesurent les fabricants)&#xa0;: origine %1 tr/km, nouveau %2 tr/km.</translation>
    </message>
    <message>
        <source>Loaded estimate (circumference about 3% smaller, as makers measure): original %1 rev/mi, new %2 rev/mi.</source>
        <translation>Estimation en charge (circonférence environ 3 % plus petite, comme la mesurent les fabricants)&#xa0;: origine %1 tr/mile, nouveau %2 tr/mile.</translation>
    </message>
    <message>
        <source>%1 (main speedometer)</source>
        <translation>%1 (compteur principal)</translation>
    </message>
    <message>
        <source>%1 (gauge: %2)</source>
        <extracomment>%1 the actual speed, %2 the whole figure of the main window&apos;s actual-speed readout</extracomment>
        <translation>%1 (cadran&#xa0;: %2)</translation>
    </message>
    <message>
        <source>When the odometer reads %1 miles, the vehicle has gone %2 miles (%3)</source>
        <translation>Quand le compteur kilométrique indique %1 miles, le véhicule a parcouru %2 miles (%3)</translation>
    </message>
    <message>
        <source>When the odometer reads %1 km, the vehicle has gone %2 km (%3)</source>
        <translation>Quand le compteur kilométrique indique %1 km, le véhicule a parcouru %2 km (%3)</translation>
    </message>
    <message>
        <source>Correction factor (new ÷ original diameter): %1.</source>
        <translation>Facteur de correction (diamètre nouveau ÷ diamètre d&apos;origine)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>For a speedometer calibrator, the new tire turns %1 times a kilometre (%2 times a mile).</source>
        <translation>Pour un boîtier de recalibrage du compteur, le nouveau pneu fait %1 tours par kilomètre (%2 tours par mile).</translation>
    </message>
    <message>
        <source>For a speedometer calibrator, the new tire turns %1 times a mile (%2 times a kilometre).</source>
        <translation>Pour un boîtier de recalibrage du compteur, le nouveau pneu fait %1 tours par mile (%2 tours par kilomètre).</translation>
    </message>
    <message>
        <source>No usable final drive ratio is given: the figures use %1.</source>
        <translation>Aucun rapport de pont utilisable n&apos;est indiqué&#xa0;: les valeurs utilisent %1.</translation>
    </message>
    <message>
        <source>%1 is outside the usual range of %2 to %3.</source>
        <translation>%1 est hors de la plage habituelle de %2 à %3.</translation>
    </message>
    <message>
        <source>Speed and gearing (final drive %1, direct top gear)</source>
        <translation>Vitesse et rapports (rapport de pont %1, dernier rapport en prise directe)</translation>
    </message>
    <message>
        <source>reads true</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>reads %1% high</source>
        <extracomment>a speedometer&apos;s error, in percent</extracomment>
        <translation>surestime de %1 %</translation>
    </message>
    <message>
        <source>reads %1% low</source>
        <translation>sous-estime de %1 %</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <extracomment>engine speed, revolutions per minute</extracomment>
        <translation>%1 tr/min</translation>
    </message>
    <message>
        <source>Final drive that restores the original engine speed on the new tires: %1</source>
        <translation>Rapport de pont qui rétablit le régime moteur d&apos;origine avec les nouveaux pneus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nearest common ring-and-pinion ratios (engine speed at %1 km/h; the error of a speedometer driven from the transmission):</source>
        <translation>Couples coniques courants les plus proches (régime moteur à %1 km/h&#xa0;; l&apos;erreur d&apos;un compteur entraîné par la boîte de vitesses)&#xa0;:</translation>
    </message>
    <message>
        <source>Nearest common ring-and-pinion ratios (engine speed at %1 mph; the error of a speedometer driven from the transmission):</source>
        <translation>Couples coniques courants les plus proches (régime moteur à %1 mph&#xa0;; l&apos;erreur d&apos;un compteur entraîné par la boîte de vitesses)&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2 at %3, speedometer %4</source>
        <extracomment>%1 a final drive ratio, %2 the engine speed, %3 the road speed, %4 the speedometer&apos;s error (&quot;reads 2.0% high&quot;)</extracomment>
        <translation>%1&#xa0;: %2 à %3, compteur %4</translation>
    </message>
    <message>
        <source>Caution: the circumferences differ by %1, more than 1/4 inch (6.35 mm). Four-wheel and all-wheel drive vehicles need all four tires replaced together.</source>
        <translation>Attention&#xa0;: les circonférences diffèrent de %1, plus de 1/4 de pouce (6,35 mm). Les véhicules 4x4 et à transmission intégrale exigent le remplacement simultané des quatre pneus.</translation>
    </message>
    <message>
        <source>The circumferences differ by %1, within 1/4 inch (6.35 mm).</source>
        <translation>Les circonférences diffèrent de %1, soit moins de 1/4 de pouce (6,35 mm).</translation>
    </message>
    <message>
        <source>%1: %2 kg / %3 lb</source>
        <extracomment>a load index and what it carries</extracomment>
        <translation>%1&#xa0;: %2 kg / %3 lb</translation>
    </message>
    <message>
        <source>%1: %2 km/h / %3 mph</source>
        <extracomment>a speed symbol and its speed</extracomment>
        <translation>%1&#xa0;: %2 km/h / %3 mph</translation>
    </message>
    <message>
        <source>Choose the load index and speed symbol of both tires for the check.</source>
        <translation>Choisissez l&apos;indice de charge et l&apos;indice de vitesse des deux pneus pour le contrôle.</translation>
    </message>
    <message>
        <source>as a passenger tire replacing a light-truck tire, the new tire carries %1 kg / %2 = %3 kg (%4 lb)</source>
        <translation>en pneu tourisme remplaçant un pneu utilitaire léger, le nouveau pneu porte %1 kg / %2 = %3 kg (%4 lb)</translation>
    </message>
    <message>
        <source>the new tire carries %1 kg (%2 lb)</source>
        <translation>le nouveau pneu porte %1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>Load: %1, the original %2 kg (%3 lb): enough.</source>
        <extracomment>%1 what the new tire carries, %2 and %3 what the original carries</extracomment>
        <translation>Charge&#xa0;: %1, le pneu d&apos;origine %2 kg (%3 lb)&#xa0;: suffisant.</translation>
    </message>
    <message>
        <source>Load: %1, the original %2 kg (%3 lb): not enough.</source>
        <translation>Charge&#xa0;: %1, le pneu d&apos;origine %2 kg (%3 lb)&#xa0;: insuffisant.</translation>
    </message>
    <message>
        <source>%1 (%2 km/h, %3 mph)</source>
        <extracomment>a speed symbol and its speed</extracomment>
        <translation>%1 (%2 km/h, %3 mph)</translation>
    </message>
    <message>
        <source>Speed: the new tire %1, the original %2: enough.</source>
        <translation>Vitesse&#xa0;: le nouveau pneu %1, le pneu d&apos;origine %2&#xa0;: suffisant.</translation>
    </message>
    <message>
        <source>Speed: the new tire %1, the original %2: not enough.</source>
        <translation>Vitesse&#xa0;: le nouveau pneu %1, le pneu d&apos;origine %2&#xa0;: insuffisant.</translation>
    </message>
    <message>
        <source>The new tire&apos;s load and speed ratings are equal to or greater than the original&apos;s.</source>
        <translation>Les indices de charge et de vitesse du nouveau pneu sont égaux ou supérieurs à ceux d&apos;origine.</translation>
    </message>
    <message>
        <source>The new tire&apos;s ratings are below the original&apos;s: it is not a suitable replacement.</source>
        <translation>Les indices du nouveau pneu sont inférieurs à ceux d&apos;origine&#xa0;: il ne convient pas en remplacement.</translation>
    </message>
    <message>
        <source>%1 gears are given; a transmission has at most %2</source>
        <translation>%1 rapports sont donnés&#xa0;; une boîte de vitesses en a au plus %2</translation>
    </message>
    <message>
        <source>gear %1, &quot;%2&quot;, is not a ratio such as 4.17</source>
        <translation>le rapport %1, &quot;%2&quot;, n&apos;est pas un nombre tel que 4.17</translation>
    </message>
    <message>
        <source>gear %1, %2, is outside %3 to %4</source>
        <translation>le rapport %1, %2, est hors de la plage %3 à %4</translation>
    </message>
    <message>
        <source>low range &quot;%1&quot; is not a ratio from %2 to %3</source>
        <translation>la gamme courte &quot;%1&quot; n&apos;est pas un rapport de %2 à %3</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>a gear, as in &quot;In sixth gear at 70 mph&quot;</extracomment>
        <translation>première</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sixième</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>septième</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>huitième</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>neuvième</translation>
    </message>
    <message>
        <source>tenth</source>
        <translation>dixième</translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>a gear&apos;s number as an ordinal: 1st, 2nd, 3rd, 4th (each language&apos;s own endings)</extracomment>
        <translation>%1re</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Démultiplication</translation>
    </message>
    <message>
        <source>rpm at %1 %2</source>
        <extracomment>a column: engine speed at a road speed (%1 the number, %2 its unit)</extracomment>
        <translation>tr/min à %1 %2</translation>
    </message>
    <message>
        <source>%1 at %2 rpm</source>
        <extracomment>a column: road speed (%1 its unit) at an engine speed</extracomment>
        <translation>%1 à %2 tr/min</translation>
    </message>
    <message>
        <source> × low range %1</source>
        <extracomment>a factor of the crawl ratio, after &quot;first gear&quot;</extracomment>
        <translation> × gamme courte %1</translation>
    </message>
    <message>
        <source>Crawl ratio (first gear%1 × final drive): %2 on the original tires</source>
        <extracomment>%1 nothing or &quot; × low range 2.72&quot;</extracomment>
        <translation>Démultiplication totale (première%1 × rapport de pont)&#xa0;: %2 avec les pneus d&apos;origine</translation>
    </message>
    <message>
        <source>, %1 on the new, referred to the original size (%2%)</source>
        <extracomment>follows &quot;Crawl ratio (...): 42.31 on the original tires&quot;</extracomment>
        <translation>, %1 avec les nouveaux, ramenée à la taille d&apos;origine (%2 %)</translation>
    </message>
    <message>
        <source>In %1 gear at %2 %3: %4 rpm on the original tires, %5 on the new.</source>
        <extracomment>%1 the gear&apos;s word (&quot;sixth&quot;), %2 and %3 the road speed and its unit</extracomment>
        <translation>En %1 à %2 %3&#xa0;: %4 tr/min avec les pneus d&apos;origine, %5 avec les nouveaux.</translation>
    </message>
    <message>
        <source>At an indicated %1 %2 the new tires travel at %3 %2 (%4 %2).</source>
        <extracomment>%1 the indicated speed, %2 its unit, %3 the actual speed, %4 the difference</extracomment>
        <translation>À %1 %2 affichés, les nouveaux pneus roulent à %3 %2 (%4 %2).</translation>
    </message>
    <message>
        <source>4-speed automatic with overdrive</source>
        <translation>Automatique 4 rapports avec overdrive</translation>
    </message>
    <message>
        <source>5-speed manual</source>
        <translation>Manuelle 5 rapports</translation>
    </message>
    <message>
        <source>6-speed manual</source>
        <translation>Manuelle 6 rapports</translation>
    </message>
    <message>
        <source>6-speed automatic</source>
        <translation>Automatique 6 rapports</translation>
    </message>
    <message>
        <source>8-speed automatic</source>
        <translation>Automatique 8 rapports</translation>
    </message>
    <message>
        <source>10-speed automatic</source>
        <translation>Automatique 10 rapports</translation>
    </message>
    <message>
        <source>%1 (gauge: %2 km/h)</source>
        <extracomment>%1 the actual speed, %2 the whole figure of the main window&apos;s actual-speed readout, in km/h</extracomment>
        <translation>%1 (cadran&#xa0;: %2 km/h)</translation>
    </message>
    <message>
        <source>%1: above %2 km/h / above %3 mph</source>
        <extracomment>the speed symbol (Y) and its speed, which has no upper end</extracomment>
        <translation>%1&#xa0;: au-delà de %2 km/h / au-delà de %3 mph</translation>
    </message>
    <message>
        <source>%1 (above %2 km/h, above %3 mph)</source>
        <extracomment>the speed symbol (Y) and its speed, which has no upper end</extracomment>
        <translation>%1 (au-delà de %2 km/h, au-delà de %3 mph)</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Tread Width</source>
        <translation>Bande de roulement</translation>
    </message>
    <message>
        <source>Section Width</source>
        <translation>Largeur de section</translation>
    </message>
    <message>
        <source>Section</source>
        <extracomment>the first of two lines beside the section height&apos;s arrow: &quot;Section&quot; over &quot;Height&quot;</extracomment>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Height</source>
        <extracomment>the second of two lines beside the section height&apos;s arrow: &quot;Section&quot; over &quot;Height&quot;</extracomment>
        <translation>de flanc</translation>
    </message>
    <message>
        <source>Rim Width</source>
        <translation>Larg. de jante</translation>
    </message>
    <message>
        <source>Rim Diameter</source>
        <translation>Diamètre de jante</translation>
    </message>
    <message>
        <source>Tire Diameter</source>
        <translation>Diamètre extérieur</translation>
    </message>
</context>
<context>
    <name>Equivalents</name>
    <message>
        <source>metric sizes only</source>
        <translation>tailles métriques seulement</translation>
    </message>
    <message>
        <source>flotation sizes only</source>
        <translation>tailles flotation seulement</translation>
    </message>
    <message>
        <source>rims of %1 inches</source>
        <translation>jantes de %1 pouces</translation>
    </message>
    <message>
        <source>section widths within %1% of the original&apos;s</source>
        <translation>largeurs de section à %1 % près de celle d&apos;origine</translation>
    </message>
    <message>
        <source>larger diameters only</source>
        <translation>diamètres plus grands seulement</translation>
    </message>
    <message>
        <source>smaller diameters only</source>
        <translation>diamètres plus petits seulement</translation>
    </message>
    <message>
        <source>sizes not made included</source>
        <translation>tailles non fabriquées comprises</translation>
    </message>
    <message>
        <source>Sizes within %1% of the overall diameter of %2 (%3 mm, %4)</source>
        <translation>Tailles à %1 % près du diamètre extérieur de %2 (%3 mm, %4)</translation>
    </message>
    <message>
        <source>Sizes within %1% of the overall diameter of %2 (%3, %4 mm)</source>
        <translation>Tailles à %1 % près du diamètre extérieur de %2 (%3, %4 mm)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Section width</source>
        <translation>Largeur de section</translation>
    </message>
    <message>
        <source>At 100 km/h indicated</source>
        <translation>À 100 km/h affichés</translation>
    </message>
    <message>
        <source>At 60 mph indicated</source>
        <translation>À 60 mph affichés</translation>
    </message>
    <message>
        <source>No size is narrower than the original.</source>
        <translation>Aucune taille n&apos;est plus étroite que celle d&apos;origine.</translation>
    </message>
    <message>
        <source>No size has the original&apos;s section width.</source>
        <translation>Aucune taille n&apos;a la largeur de section d&apos;origine.</translation>
    </message>
    <message>
        <source>No size is wider than the original.</source>
        <translation>Aucune taille n&apos;est plus large que celle d&apos;origine.</translation>
    </message>
    <message>
        <source>Width change within</source>
        <translation>Écart de largeur max.</translation>
    </message>
    <message>
        <source>No size is within ±%1 % of the original&apos;s section width. Widen &quot;Width change within&quot;.</source>
        <translation>Aucune taille n&apos;est à ±%1 % près de la largeur de section d&apos;origine. Augmentez &quot;Écart de largeur max.&quot;.</translation>
    </message>
    <message>
        <source> Set &quot;Section width&quot; to All.</source>
        <translation> Réglez &quot;Largeur de section&quot; sur Toutes.</translation>
    </message>
    <message>
        <source>No size is larger in diameter than the original.</source>
        <translation>Aucune taille n&apos;a un diamètre plus grand que celle d&apos;origine.</translation>
    </message>
    <message>
        <source>No size is smaller in diameter than the original.</source>
        <translation>Aucune taille n&apos;a un diamètre plus petit que celle d&apos;origine.</translation>
    </message>
    <message>
        <source> Set &quot;Diameter&quot; to Either.</source>
        <translation> Réglez &quot;Diamètre&quot; sur Indifférent.</translation>
    </message>
    <message>
        <source>Rim</source>
        <translation>Jante</translation>
    </message>
    <message>
        <source>No size fits a %1-inch rim.</source>
        <translation>Aucune taille ne va sur une jante de %1 pouces.</translation>
    </message>
    <message>
        <source>No size fits rims of %1 inches.</source>
        <translation>Aucune taille ne va sur des jantes de %1 pouces.</translation>
    </message>
    <message>
        <source> Set &quot;Rim&quot; to All rims.</source>
        <translation> Réglez &quot;Jante&quot; sur Toutes les jantes.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>No metric size.</source>
        <translation>Aucune taille métrique.</translation>
    </message>
    <message>
        <source>No flotation size.</source>
        <translation>Aucune taille flotation.</translation>
    </message>
    <message>
        <source> Set &quot;Kind&quot; to All.</source>
        <translation> Réglez &quot;Type&quot; sur Toutes.</translation>
    </message>
    <message>
        <source>Include sizes not made</source>
        <translation>Inclure les tailles non fabriquées</translation>
    </message>
    <message>
        <source>No size that makers list meets the filters. Tick &quot;Include sizes not made&quot;.</source>
        <translation>Aucune taille listée par les fabricants ne répond aux filtres. Cochez &quot;Inclure les tailles non fabriquées&quot;.</translation>
    </message>
    <message>
        <source>Within</source>
        <translation>À moins de</translation>
    </message>
    <message>
        <source>No size is within %1 % of the original&apos;s diameter. Raise &quot;Within&quot;.</source>
        <translation>Aucune taille n&apos;est à %1 % près du diamètre d&apos;origine. Augmentez &quot;À moins de&quot;.</translation>
    </message>
    <message>
        <source>No size can be compared: the original size&apos;s section width is not known.</source>
        <translation>Aucune taille ne peut être comparée&#xa0;: la largeur de section de la taille d&apos;origine est inconnue.</translation>
    </message>
    <message>
        <source>No size meets these filters together. Loosen %1 and %2.</source>
        <translation>Aucune taille ne répond à tous ces filtres à la fois. Assouplissez %1 et %2.</translation>
    </message>
    <message>
        <source>No size is within %1 % of the original&apos;s diameter.</source>
        <translation>Aucune taille n&apos;est à %1 % près du diamètre d&apos;origine.</translation>
    </message>
</context>
<context>
    <name>Fitment</name>
    <message>
        <source>within the approved range</source>
        <extracomment>a rim width against the range the tire&apos;s maker approves</extracomment>
        <translation>dans la plage homologuée</translation>
    </message>
    <message>
        <source>narrower than approved</source>
        <translation>plus étroite que la plage homologuée</translation>
    </message>
    <message>
        <source>wider than approved</source>
        <translation>plus large que la plage homologuée</translation>
    </message>
    <message>
        <source>-%1 to +%1 mm</source>
        <extracomment>the offsets a narrow rim takes, in millimetres</extracomment>
        <translation>-%1 à +%1 mm</translation>
    </message>
    <message>
        <source>-100 to +100 mm</source>
        <translation>-100 à +100 mm</translation>
    </message>
    <message>
        <source>%1 to %2 mm</source>
        <extracomment>the backspacings a wheel may have, in millimetres</extracomment>
        <translation>%1 à %2 mm</translation>
    </message>
    <message>
        <source>%1 to %2 inches</source>
        <extracomment>the backspacings a wheel may have, in inches</extracomment>
        <translation>%1 à %2 pouces</translation>
    </message>
    <message>
        <source>%1 is not a wheel; write it as 7x15+35, 7Jx15 ET35 or 15x7 +35 (width and diameter in inches, offset in mm)</source>
        <translation>%1 n&apos;est pas une jante&#xa0;; écrivez-la sous la forme 7x15+35, 7Jx15 ET35 ou 15x7 +35 (largeur et diamètre en pouces, déport en mm)</translation>
    </message>
    <message>
        <source>%1 has no offset; give it signed or after ET, as in 7x15+35, 7x15 ET0 or 17x9-12</source>
        <translation>%1 n&apos;a pas de déport&#xa0;; donnez-le avec son signe ou après ET, par exemple 7x15+35, 7x15 ET0 ou 17x9-12</translation>
    </message>
    <message>
        <source>%1 does not fit the tire: its diameter must be the tire&apos;s rim diameter, %2 inches</source>
        <translation>%1 ne convient pas au pneu&#xa0;: son diamètre doit être le diamètre de jante du pneu, %2 pouces</translation>
    </message>
    <message>
        <source>%1: the rim width %2 is not one of %3</source>
        <translation>%1&#xa0;: la largeur de jante %2 ne fait pas partie de %3</translation>
    </message>
    <message>
        <source>%1: the offset %2 mm is outside %3</source>
        <translation>%1&#xa0;: le déport %2 mm est hors de %3</translation>
    </message>
    <message>
        <source>%1: the offset %2 mm would put the mounting face outside the wheel; a %3-inch rim takes %4</source>
        <translation>%1&#xa0;: le déport %2 mm placerait la face d&apos;appui hors de la jante&#xa0;; une jante de %3 pouces accepte %4</translation>
    </message>
    <message>
        <source>%1 in (%2 mm)</source>
        <extracomment>a rim width in inches and in millimetres</extracomment>
        <translation>%1 in (%2 mm)</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>a rim width in inches</extracomment>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>%1 to %2 in (%3 to %4 mm)</source>
        <extracomment>the approved rim widths, in inches and in millimetres</extracomment>
        <translation>%1 à %2 in (%3 à %4 mm)</translation>
    </message>
    <message>
        <source>%1 to %2 in</source>
        <extracomment>the approved rim widths, in inches</extracomment>
        <translation>%1 à %2 in</translation>
    </message>
    <message>
        <source>%1 mm (%2 in)</source>
        <extracomment>a length in millimetres and in inches</extracomment>
        <translation>%1 mm (%2 in)</translation>
    </message>
    <message>
        <source>inner %1</source>
        <extracomment>the picture&apos;s mark of the inner sidewall&apos;s move: &quot;inner +7.0 mm (+0.28 in)&quot;</extracomment>
        <translation>intérieur %1</translation>
    </message>
    <message>
        <source>outer %1</source>
        <extracomment>the picture&apos;s mark of the outer sidewall&apos;s move: &quot;outer +17.0 mm (+0.67 in)&quot;</extracomment>
        <translation>extérieur %1</translation>
    </message>
    <message>
        <source>Wheels and fitment</source>
        <translation>Jantes et montage</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>the column of the original tire and wheel</extracomment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>the column of the new tire and wheel</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>the column of the change from the original to the new</extracomment>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Jante</translation>
    </message>
    <message>
        <source>Measuring rim</source>
        <translation>Jante de mesure</translation>
    </message>
    <message>
        <source>Approved rim widths</source>
        <translation>Largeurs de jante homologuées</translation>
    </message>
    <message>
        <source>This rim width</source>
        <translation>Cette largeur de jante</translation>
    </message>
    <message>
        <source>Backspacing</source>
        <extracomment>from the hub mounting face to the wheel&apos;s inner edge</extracomment>
        <translation>Backspacing</translation>
    </message>
    <message>
        <source>Front spacing</source>
        <extracomment>from the hub mounting face to the wheel&apos;s outer edge</extracomment>
        <translation>Front spacing</translation>
    </message>
    <message>
        <source>Section width on this rim</source>
        <translation>Largeur de section sur cette jante</translation>
    </message>
    <message>
        <source>Inner sidewall from the mounting face</source>
        <translation>Flanc intérieur depuis la face d&apos;appui</translation>
    </message>
    <message>
        <source>Outer sidewall from the mounting face</source>
        <translation>Flanc extérieur depuis la face d&apos;appui</translation>
    </message>
    <message>
        <source>Closer to the suspension by</source>
        <translation>Plus près de la suspension de</translation>
    </message>
    <message>
        <source>Further out toward the fender by</source>
        <translation>Plus loin vers l&apos;aile de</translation>
    </message>
    <message>
        <source>Track width</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Scrub radius</source>
        <translation>Déport au sol</translation>
    </message>
    <message>
        <source>The approved rim widths are this program&apos;s approximation of the makers&apos; tables; the tire maker&apos;s data book decides.</source>
        <translation>Les largeurs de jante homologuées sont une approximation, par ce programme, des tableaux des fabricants&#xa0;; les données techniques du fabricant du pneu font foi.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>mounting face</source>
        <extracomment>the picture&apos;s mark of the hub mounting face</extracomment>
        <translation>face d&apos;appui</translation>
    </message>
    <message>
        <source>← suspension</source>
        <extracomment>the picture&apos;s direction toward the vehicle&apos;s suspension, arrow pointing left</extracomment>
        <translation>← suspension</translation>
    </message>
    <message>
        <source>fender →</source>
        <extracomment>the picture&apos;s direction toward the fender, arrow pointing right</extracomment>
        <translation>aile →</translation>
    </message>
    <message>
        <source>original</source>
        <extracomment>the picture&apos;s legend: the original assembly, drawn as an outline</extracomment>
        <translation>origine</translation>
    </message>
    <message>
        <source>new</source>
        <extracomment>the picture&apos;s legend: the new assembly, filled</extracomment>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>Enter a rim width and an offset</source>
        <translation>Saisissez une largeur de jante et un déport</translation>
    </message>
    <message>
        <source>Positions are measured from the hub mounting face; a positive change is closer to the suspension on the inner side (the inner sidewall, the backspacing) and further out toward the fender on the outer side (the outer sidewall, the front spacing).</source>
        <translation>Les positions sont mesurées depuis la face d&apos;appui du moyeu&#xa0;; un écart positif rapproche l&apos;intérieur de la suspension (le flanc intérieur, le backspacing) et pousse l&apos;extérieur vers l&apos;aile (le flanc extérieur, le front spacing).</translation>
    </message>
    <message>
        <source>%1 to %2 inches in steps of %3</source>
        <extracomment>the rim widths a wheel may have: &quot;3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>%1 à %2 pouces par pas de %3</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>an offset in millimetres: &quot;+33.0 mm&quot;</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>none on this rim width</source>
        <extracomment>no wheel of the new rim width has the offset that keeps the inner sidewall in place</extracomment>
        <translation>aucun sur cette largeur de jante</translation>
    </message>
    <message>
        <source>Backspacing, same inner clearance</source>
        <extracomment>the row of the new wheel&apos;s backspacing that keeps the inner sidewall where the original&apos;s is</extracomment>
        <translation>Backspacing à flanc intérieur inchangé</translation>
    </message>
    <message>
        <source>Offset, same inner clearance</source>
        <extracomment>the row of the new wheel&apos;s offset that keeps the inner sidewall where the original&apos;s is</extracomment>
        <translation>Déport à flanc intérieur inchangé</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>ORIGINAL SIZE</source>
        <translation>ORIGINE</translation>
    </message>
    <message>
        <source>NEW SIZE</source>
        <translation>NOUVELLE</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <extracomment>the change from the original to the new size</extracomment>
        <translation>ÉCART</translation>
    </message>
    <message>
        <source>EXTRA CLEARANCE EACH SIDE</source>
        <translation>JEU EN PLUS PAR CÔTÉ</translation>
    </message>
    <message>
        <source>Tire Diameter</source>
        <translation>Diamètre ext.</translation>
    </message>
    <message>
        <source>Section Width</source>
        <translation>Larg. section</translation>
    </message>
    <message>
        <source>Tread Width</source>
        <translation>Bande roul.</translation>
    </message>
    <message>
        <source>Section Height</source>
        <translation>Hauteur flanc</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Rimwise Version %1.%2  Build %3</source>
        <extracomment>%1.%2 is the version, %3 the build number</extracomment>
        <translation>Rimwise version %1.%2  build %3</translation>
    </message>
    <message>
        <source>Tire dimensions are based on Tire And Rim Association Standards where applicable.  </source>
        <translation>Les dimensions des pneus suivent les normes de la Tire and Rim Association lorsqu&apos;elles s&apos;appliquent.  </translation>
    </message>
    <message>
        <source>Not all sizes that can be manually entered exist as tires.  </source>
        <translation>Toutes les tailles saisissables à la main n&apos;existent pas forcément en pneus.  </translation>
    </message>
    <message>
        <source>Rimwise cannot take into account all factors -- you must verify all fitments are proper.  </source>
        <translation>Rimwise ne peut pas tenir compte de tous les facteurs -- vous devez vérifier que tous les montages sont corrects.  </translation>
    </message>
    <message>
        <source>All sizes, dimensions, and calculations are APPROXIMATE.</source>
        <translation>Toutes les tailles, dimensions et calculs sont APPROXIMATIFS.</translation>
    </message>
    <message>
        <source>Limited support for this Freeware is available via email ONLY at: %1</source>
        <extracomment>%1 is the support e-mail address</extracomment>
        <translation>Assistance limitée pour ce logiciel gratuit, UNIQUEMENT par e-mail à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Try our LugLedger torque log!</source>
        <translation>Essayez le carnet LugLedger&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Rimwise::CandidatesWindow</name>
    <message>
        <source>Candidate sizes for the vehicle, side by side</source>
        <translation>Tailles candidates pour le véhicule, côte à côte</translation>
    </message>
    <message>
        <source>Candidates</source>
        <translation>Tailles candidates</translation>
    </message>
    <message>
        <source>Rimwise - Candidates</source>
        <translation>Rimwise - Tailles candidates</translation>
    </message>
    <message>
        <source>A name for the vehicle, kept in its file</source>
        <translation>Un nom pour le véhicule, enregistré dans son fichier</translation>
    </message>
    <message>
        <source>Vehicle name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <source>The original and each candidate; Enter chooses a candidate, Delete removes it</source>
        <translation>La taille d&apos;origine et chaque candidate&#xa0;; Entrée choisit une candidate, Suppr la retire</translation>
    </message>
    <message>
        <source>Candidates table</source>
        <translation>Tableau des candidates</translation>
    </message>
    <message>
        <source>A size to add, as written on the sidewall or in a listing, such as LT285/70R17 121/118S; Enter adds it</source>
        <translation>Une taille à ajouter, telle qu&apos;écrite sur le flanc ou dans un catalogue, par exemple LT285/70R17 121/118S&#xa0;; Entrée l&apos;ajoute</translation>
    </message>
    <message>
        <source>Candidate size</source>
        <translation>Taille candidate</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Adds the size typed</source>
        <translation>Ajoute la taille saisie</translation>
    </message>
    <message>
        <source>Add typed size</source>
        <translation>Ajouter la taille saisie</translation>
    </message>
    <message>
        <source>Add the &amp;new size</source>
        <translation>Ajouter la &amp;nouvelle taille</translation>
    </message>
    <message>
        <source>Adds the main window&apos;s new size to the candidates</source>
        <translation>Ajoute aux candidates la nouvelle taille de la fenêtre principale</translation>
    </message>
    <message>
        <source>Add the new size</source>
        <translation>Ajouter la nouvelle taille</translation>
    </message>
    <message>
        <source>A note on the vehicle, kept in its file</source>
        <translation>Une note sur le véhicule, enregistrée dans son fichier</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Vehicle:</source>
        <translation>&amp;Véhicule&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote&#xa0;:</translation>
    </message>
    <message>
        <source>Remove candidate</source>
        <translation>Retirer la candidate</translation>
    </message>
    <message>
        <source>Save vehicle</source>
        <translation>Enregistrer le véhicule</translation>
    </message>
    <message>
        <source>Type a size to add it to the candidates</source>
        <translation>Saisissez une taille pour l&apos;ajouter aux candidates</translation>
    </message>
</context>
<context>
    <name>Rimwise::ComparisonGrid</name>
    <message>
        <source>Size comparison</source>
        <translation>Comparaison des tailles</translation>
    </message>
</context>
<context>
    <name>Rimwise::DetailsWindow</name>
    <message>
        <source>e.g. 612 mm or 24.1</source>
        <translation>p. ex. 612 mm ou 24.1</translation>
    </message>
    <message>
        <source>e.g. 24.1 or 612 mm</source>
        <translation>p. ex. 24.1 ou 612 mm</translation>
    </message>
    <message>
        <source>Engine speed at 90, 100 and 120 km/h on the original and the new tires</source>
        <translation>Régime moteur à 90, 100 et 120 km/h avec les pneus d&apos;origine et les nouveaux pneus</translation>
    </message>
    <message>
        <source>Engine speed at 55, 65 and 75 mph on the original and the new tires</source>
        <translation>Régime moteur à 55, 65 et 75 mph avec les pneus d&apos;origine et les nouveaux pneus</translation>
    </message>
    <message>
        <source>Speed and gearing details of the two sizes</source>
        <translation>Détails de vitesse et de rapports des deux tailles</translation>
    </message>
    <message>
        <source>Rimwise - Details</source>
        <translation>Rimwise - Détails</translation>
    </message>
    <message>
        <source>Closes the details window</source>
        <translation>Ferme la fenêtre des détails</translation>
    </message>
    <message>
        <source>Dimensions and revolutions</source>
        <translation>Dimensions et tours</translation>
    </message>
    <message>
        <source>Overall diameter, circumference, revolutions, section width and sidewall height of the original and the new tire, and the change</source>
        <translation>Diamètre extérieur, circonférence, tours, largeur de section et hauteur de flanc du pneu d&apos;origine et du nouveau pneu, et l&apos;écart</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Speedometer and actual speed</source>
        <translation>Compteur et vitesse réelle</translation>
    </message>
    <message>
        <source>What the speedometer shows against the actual speed on the new tires</source>
        <translation>Ce qu&apos;affiche le compteur de vitesse face à la vitesse réelle avec les nouveaux pneus</translation>
    </message>
    <message>
        <source>Speedometer shows</source>
        <translation>Le compteur affiche</translation>
    </message>
    <message>
        <source>Actual speed</source>
        <translation>Vitesse réelle</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Measured diameters</source>
        <translation>Diamètres mesurés</translation>
    </message>
    <message>
        <source>A measured overall diameter for each tire, used instead of the nominal one</source>
        <translation>Un diamètre extérieur mesuré pour chaque pneu, utilisé à la place du diamètre nominal</translation>
    </message>
    <message>
        <source>Inches or millimetres, as typed; empty for the nominal size</source>
        <translation>Pouces ou millimètres, tels que saisis&#xa0;; vide pour la taille nominale</translation>
    </message>
    <message>
        <source>Measured diameter of the original tire</source>
        <translation>Diamètre mesuré du pneu d&apos;origine</translation>
    </message>
    <message>
        <source>Original tire:</source>
        <translation>Pneu d&apos;origine&#xa0;:</translation>
    </message>
    <message>
        <source>Measured diameter of the new tire</source>
        <translation>Diamètre mesuré du nouveau pneu</translation>
    </message>
    <message>
        <source>New tire:</source>
        <translation>Nouveau pneu&#xa0;:</translation>
    </message>
    <message>
        <source>Odometer and calibration</source>
        <translation>Compteur kilométrique et étalonnage</translation>
    </message>
    <message>
        <source>How far the odometer is off, and the speedometer calibrator&apos;s figures</source>
        <translation>L&apos;erreur du compteur kilométrique, et les valeurs pour le boîtier de recalibrage du compteur</translation>
    </message>
    <message>
        <source>Gearing</source>
        <translation>Démultiplication</translation>
    </message>
    <message>
        <source>Engine speed on both tires and the final drive ratios that restore it</source>
        <translation>Régime moteur avec les deux pneus et les rapports de pont qui le rétablissent</translation>
    </message>
    <message>
        <source>Taken from the main window&apos;s original ratio box; changing it here leaves the main window alone</source>
        <translation>Repris de la case du rapport d&apos;origine de la fenêtre principale&#xa0;; le modifier ici ne change pas la fenêtre principale</translation>
    </message>
    <message>
        <source>Final drive ratio</source>
        <translation>Rapport de pont</translation>
    </message>
    <message>
        <source>Final drive ratio:</source>
        <translation>Rapport de pont&#xa0;:</translation>
    </message>
    <message>
        <source>1.00 for a direct top gear, below 1 for an overdrive</source>
        <translation>1.00 pour une prise directe, moins de 1 pour une surmultipliée</translation>
    </message>
    <message>
        <source>Top gear ratio</source>
        <translation>Démultiplication du dernier rapport</translation>
    </message>
    <message>
        <source>Top gear (1.00 direct):</source>
        <translation>Dernier rapport (1.00 = direct)&#xa0;:</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>Régime moteur</translation>
    </message>
    <message>
        <source>Original tires</source>
        <translation>Pneus d&apos;origine</translation>
    </message>
    <message>
        <source>New tires</source>
        <translation>Nouveaux pneus</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Engine speed in every gear on both tires, the crawl ratio, and charts</source>
        <translation>Régime moteur dans chaque rapport avec les deux pneus, la démultiplication totale et les courbes</translation>
    </message>
    <message>
        <source>Typical ratios of a kind of transmission, to start from</source>
        <translation>Rapports types d&apos;un type de boîte de vitesses, comme point de départ</translation>
    </message>
    <message>
        <source>Typical transmissions</source>
        <translation>Boîtes de vitesses types</translation>
    </message>
    <message>
        <source>Choose a typical transmission</source>
        <translation>Choisir une boîte de vitesses type</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>Partir de&#xa0;:</translation>
    </message>
    <message>
        <source>The ratio of each gear, first gear first, separated by blanks or commas</source>
        <translation>La démultiplication de chaque rapport, la première d&apos;abord, séparées par des espaces ou des virgules</translation>
    </message>
    <message>
        <source>Gear ratios</source>
        <translation>Rapports de boîte</translation>
    </message>
    <message>
        <source>Gear ratios:</source>
        <translation>Rapports de boîte&#xa0;:</translation>
    </message>
    <message>
        <source>The transfer case&apos;s low range, 1.00 to 5.00; empty for none</source>
        <translation>La gamme courte de la boîte de transfert, 1.00 à 5.00&#xa0;; vide s&apos;il n&apos;y en a pas</translation>
    </message>
    <message>
        <source>Low range ratio</source>
        <translation>Rapport de gamme courte</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>no low range is typed</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Low range:</source>
        <translation>Gamme courte&#xa0;:</translation>
    </message>
    <message>
        <source>Every gear</source>
        <translation>Tous les rapports</translation>
    </message>
    <message>
        <source>Each gear&apos;s engine speed at road speeds and road speed at engine speeds, original tires / new tires</source>
        <translation>Régime moteur de chaque rapport aux vitesses données et vitesse aux régimes moteur donnés, pneus d&apos;origine / nouveaux pneus</translation>
    </message>
    <message>
        <source>Four-wheel and all-wheel drive</source>
        <translation>Quatre roues motrices et transmission intégrale</translation>
    </message>
    <message>
        <source>Whether the two tires&apos; circumferences agree within 1/4 inch</source>
        <translation>Si les circonférences des deux pneus concordent à 1/4 de pouce près</translation>
    </message>
    <message>
        <source>Load and speed ratings</source>
        <translation>Indices de charge et de vitesse</translation>
    </message>
    <message>
        <source>The load index and speed symbol of each tire and whether the new tire&apos;s are enough</source>
        <translation>L&apos;indice de charge et l&apos;indice de vitesse de chaque pneu, et si ceux du nouveau pneu suffisent</translation>
    </message>
    <message>
        <source>Load index</source>
        <translation>Indice de charge</translation>
    </message>
    <message>
        <source>Speed symbol</source>
        <translation>Indice de vitesse</translation>
    </message>
    <message>
        <source>Original tire load index</source>
        <translation>Indice de charge du pneu d&apos;origine</translation>
    </message>
    <message>
        <source>Original tire speed symbol</source>
        <translation>Indice de vitesse du pneu d&apos;origine</translation>
    </message>
    <message>
        <source>New tire load index</source>
        <translation>Indice de charge du nouveau pneu</translation>
    </message>
    <message>
        <source>New tire speed symbol</source>
        <translation>Indice de vitesse du nouveau pneu</translation>
    </message>
    <message>
        <source>Speedometer against the actual speed on the new tires</source>
        <translation>Compteur de vitesse face à la vitesse réelle avec les nouveaux pneus</translation>
    </message>
</context>
<context>
    <name>Rimwise::EquivalentsModel</name>
    <message>
        <source>plus %1 percent</source>
        <translation>plus %1 pour cent</translation>
    </message>
    <message>
        <source>minus %1 percent</source>
        <translation>moins %1 pour cent</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <source>%1 inches</source>
        <translation>%1 pouces</translation>
    </message>
    <message>
        <source>%1 millimetres</source>
        <translation>%1 millimètres</translation>
    </message>
    <message>
        <source>, more than 3 percent</source>
        <translation>, plus de 3 pour cent</translation>
    </message>
    <message>
        <source>, more than 5 percent</source>
        <translation>, plus de 5 pour cent</translation>
    </message>
    <message>
        <source>not given for a flotation size</source>
        <translation>non indiquée pour une taille flotation</translation>
    </message>
    <message>
        <source>%1 kilometres per hour</source>
        <translation>%1 kilomètres à l&apos;heure</translation>
    </message>
    <message>
        <source>%1 miles per hour</source>
        <translation>%1 miles à l&apos;heure</translation>
    </message>
    <message>
        <source>More than 5 % from the original&apos;s diameter</source>
        <translation>Plus de 5 % d&apos;écart avec le diamètre d&apos;origine</translation>
    </message>
    <message>
        <source>More than 3 % from the original&apos;s diameter</source>
        <translation>Plus de 3 % d&apos;écart avec le diamètre d&apos;origine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Section
width</source>
        <translation>Largeur
section</translation>
    </message>
    <message>
        <source>Width
change</source>
        <translation>Écart
largeur</translation>
    </message>
    <message>
        <source>Sidewall</source>
        <extracomment>the sidewall&apos;s height</extracomment>
        <translation>Flanc</translation>
    </message>
    <message>
        <source>At 100 km/h</source>
        <translation>À 100 km/h</translation>
    </message>
    <message>
        <source>At 60 mph</source>
        <translation>À 60 mph</translation>
    </message>
    <message>
        <source>The size, as the window&apos;s lists name it</source>
        <translation>La taille, telle que la nomment les listes de la fenêtre</translation>
    </message>
    <message>
        <source>Overall diameter, millimetres and inches</source>
        <translation>Diamètre extérieur, en millimètres et en pouces</translation>
    </message>
    <message>
        <source>Overall diameter, inches and millimetres</source>
        <translation>Diamètre extérieur, en pouces et en millimètres</translation>
    </message>
    <message>
        <source>Change of overall diameter from the original, marked beyond 3 % and 5 % as in the main window&apos;s table; sorts closest first</source>
        <translation>Écart de diamètre extérieur par rapport à l&apos;origine, signalé au-delà de 3 % et de 5 % comme dans le tableau de la fenêtre principale&#xa0;; le tri met les plus proches en premier</translation>
    </message>
    <message>
        <source>Section width, millimetres</source>
        <translation>Largeur de section, en millimètres</translation>
    </message>
    <message>
        <source>Section width, inches</source>
        <translation>Largeur de section, en pouces</translation>
    </message>
    <message>
        <source>Change of section width from the original</source>
        <translation>Écart de largeur de section par rapport à l&apos;origine</translation>
    </message>
    <message>
        <source>Sidewall height, millimetres; not given for flotation sizes</source>
        <translation>Hauteur de flanc, en millimètres&#xa0;; non indiquée pour les tailles flotation</translation>
    </message>
    <message>
        <source>Sidewall height, inches; not given for flotation sizes</source>
        <translation>Hauteur de flanc, en pouces&#xa0;; non indiquée pour les tailles flotation</translation>
    </message>
    <message>
        <source>The actual speed while the speedometer shows 100 km/h, to a tenth</source>
        <translation>La vitesse réelle quand le compteur affiche 100 km/h, au dixième près</translation>
    </message>
    <message>
        <source>The actual speed while the speedometer shows 60 mph, to a tenth</source>
        <translation>La vitesse réelle quand le compteur affiche 60 mph, au dixième près</translation>
    </message>
</context>
<context>
    <name>Rimwise::EquivalentsWindow</name>
    <message>
        <source>Sizes whose overall diameter is close to the original&apos;s</source>
        <translation>Tailles dont le diamètre extérieur est proche de celui d&apos;origine</translation>
    </message>
    <message>
        <source>Equivalent sizes</source>
        <translation>Tailles équivalentes</translation>
    </message>
    <message>
        <source>Rimwise - Equivalent sizes</source>
        <translation>Rimwise - Tailles équivalentes</translation>
    </message>
    <message>
        <source>The original size</source>
        <translation>La taille d&apos;origine</translation>
    </message>
    <message>
        <source>The largest change of overall diameter to list</source>
        <translation>L&apos;écart maximal de diamètre extérieur à lister</translation>
    </message>
    <message>
        <source>Within percent of the original diameter</source>
        <translation>Écart maximal, en pour cent du diamètre d&apos;origine</translation>
    </message>
    <message>
        <source>List sizes larger or smaller in diameter than the original, or either</source>
        <translation>Lister les tailles de diamètre supérieur ou inférieur à l&apos;origine, ou les deux</translation>
    </message>
    <message>
        <source>Diameter beside the original</source>
        <translation>Diamètre par rapport à l&apos;origine</translation>
    </message>
    <message>
        <source>Either</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Larger or smaller overall diameter than the original; a size of exactly the original&apos;s diameter is listed under Either only</source>
        <translation>Diamètre extérieur supérieur ou inférieur à l&apos;origine&#xa0;; une taille ayant exactement le diamètre d&apos;origine n&apos;apparaît que sous Indifférent</translation>
    </message>
    <message>
        <source>List sizes whose section width is within this much of the original&apos;s</source>
        <translation>Lister les tailles dont la largeur de section est à cet écart près de celle d&apos;origine</translation>
    </message>
    <message>
        <source>Largest change of section width</source>
        <translation>Écart maximal de largeur de section</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>The largest change of section width (the tire&apos;s measured width, as in the Section width column) from the original&apos;s, either way</source>
        <translation>L&apos;écart maximal de largeur de section (la largeur mesurée du pneu, comme dans la colonne Largeur de section) par rapport à l&apos;origine, dans un sens ou dans l&apos;autre</translation>
    </message>
    <message>
        <source>List sizes for every rim or for one rim diameter</source>
        <translation>Lister les tailles pour toutes les jantes ou pour un seul diamètre de jante</translation>
    </message>
    <message>
        <source>Rim diameter</source>
        <translation>Diamètre de jante</translation>
    </message>
    <message>
        <source>All rims</source>
        <translation>Toutes les jantes</translation>
    </message>
    <message>
        <source>List metric sizes, flotation sizes or both</source>
        <translation>Lister les tailles métriques, les tailles flotation ou les deux</translation>
    </message>
    <message>
        <source>Kind of size</source>
        <translation>Type de taille</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Flotation</source>
        <translation>Flotation</translation>
    </message>
    <message>
        <source>List every section width, or only narrower, the same or wider than the original</source>
        <translation>Lister toutes les largeurs de section, ou seulement plus étroites, identiques ou plus larges que l&apos;origine</translation>
    </message>
    <message>
        <source>Section width beside the original</source>
        <translation>Largeur de section par rapport à l&apos;origine</translation>
    </message>
    <message>
        <source>Narrower</source>
        <translation>Plus étroite</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Identique</translation>
    </message>
    <message>
        <source>Wider</source>
        <translation>Plus large</translation>
    </message>
    <message>
        <source>Include sizes &amp;not made</source>
        <translation>Inclure les tailles &amp;non fabriquées</translation>
    </message>
    <message>
        <source>List every width, series and rim combination, also those no maker lists</source>
        <translation>Lister toutes les combinaisons de largeur, série et jante, même celles qu&apos;aucun fabricant ne propose</translation>
    </message>
    <message>
        <source>Include sizes not made</source>
        <translation>Inclure les tailles non fabriquées</translation>
    </message>
    <message>
        <source>How many sizes are listed</source>
        <translation>Nombre de tailles listées</translation>
    </message>
    <message>
        <source>Enter or a double-click makes the size the new size</source>
        <translation>Entrée ou un double-clic fait de cette taille la nouvelle taille</translation>
    </message>
    <message>
        <source>Why no size is listed</source>
        <translation>Pourquoi aucune taille n&apos;est listée</translation>
    </message>
    <message>
        <source>Wit&amp;hin</source>
        <translation>À &amp;moins de</translation>
    </message>
    <message>
        <source>&amp;Diameter</source>
        <translation>&amp;Diamètre</translation>
    </message>
    <message>
        <source>Width &amp;change within</source>
        <translation>É&amp;cart de largeur max.</translation>
    </message>
    <message>
        <source>Section &amp;width</source>
        <translation>&amp;Largeur de section</translation>
    </message>
    <message>
        <source>&amp;Rim</source>
        <translation>&amp;Jante</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Add to candidates</source>
        <translation>Ajouter aux candidates</translation>
    </message>
    <message>
        <source>Original size %1%2, diameter %3</source>
        <translation>Taille d&apos;origine %1%2, diamètre %3</translation>
    </message>
    <message>
        <source> (traction tread)</source>
        <translation> (sculpture traction)</translation>
    </message>
    <message>
        <source>Original size unknown: no section width is known for it</source>
        <translation>Taille d&apos;origine inconnue&#xa0;: aucune largeur de section connue pour elle</translation>
    </message>
    <message>
        <source>%1 %2 within %3 %</source>
        <extracomment>the count of sizes listed: &quot;12 sizes within 3 %&quot;</extracomment>
        <translation>%1 %2 à %3 % près</translation>
    </message>
    <message>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <source>sizes</source>
        <translation>tailles</translation>
    </message>
</context>
<context>
    <name>Rimwise::FitmentWindow</name>
    <message>
        <source>The wheels of the two tires, whether the rim widths suit them, and where the sidewalls move</source>
        <translation>Les jantes des deux pneus, si les largeurs de jante leur conviennent, et où les flancs se déplacent</translation>
    </message>
    <message>
        <source>Rimwise - Wheels and fitment</source>
        <translation>Rimwise - Jantes et montage</translation>
    </message>
    <message>
        <source>Rim width (in)</source>
        <translation>Largeur de jante (in)</translation>
    </message>
    <message>
        <source>Offset (mm)</source>
        <translation>Déport ET (mm)</translation>
    </message>
    <message>
        <source>Backspacing (in)</source>
        <translation>Backspacing (in)</translation>
    </message>
    <message>
        <source>&amp;Original wheel:</source>
        <translation>Jante d&apos;&amp;origine&#xa0;:</translation>
    </message>
    <message>
        <source>Ne&amp;w wheel:</source>
        <translation>&amp;Nouvelle jante&#xa0;:</translation>
    </message>
    <message>
        <source>Measuring rim, approved rim widths, spacings and sidewall positions of the original and the new tire on their wheels, and the changes</source>
        <translation>Jante de mesure, largeurs de jante homologuées, cotes et positions des flancs du pneu d&apos;origine et du nouveau pneu sur leurs jantes, et les écarts</translation>
    </message>
    <message>
        <source>Fitment figures</source>
        <translation>Cotes de montage</translation>
    </message>
    <message>
        <source>Both assemblies in section seen from the front, the original as an outline and the new filled</source>
        <translation>Les deux ensembles en coupe vus de face, l&apos;origine en contour et le nouveau en plein</translation>
    </message>
    <message>
        <source>Fitment picture</source>
        <translation>Schéma de montage</translation>
    </message>
    <message>
        <source>Closes the wheels and fitment window</source>
        <translation>Ferme la fenêtre des jantes et du montage</translation>
    </message>
    <message>
        <source>Backspacing (mm)</source>
        <translation>Backspacing (mm)</translation>
    </message>
    <message>
        <source>Millimetres from the mounting face to the wheel&apos;s inner edge; typing it sets the offset</source>
        <translation>Millimètres de la face d&apos;appui au bord intérieur de la jante&#xa0;; le saisir fixe le déport</translation>
    </message>
    <message>
        <source>Inches from the mounting face to the wheel&apos;s inner edge; typing it sets the offset</source>
        <translation>Pouces de la face d&apos;appui au bord intérieur de la jante&#xa0;; le saisir fixe le déport</translation>
    </message>
    <message>
        <source>Original rim width</source>
        <translation>Largeur de la jante d&apos;origine</translation>
    </message>
    <message>
        <source>New rim width</source>
        <translation>Largeur de la nouvelle jante</translation>
    </message>
    <message>
        <source>Inches, %1</source>
        <extracomment>the rim width field&apos;s description: &quot;Inches, 3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>Pouces, %1</translation>
    </message>
    <message>
        <source>Original offset</source>
        <translation>Déport de la jante d&apos;origine</translation>
    </message>
    <message>
        <source>New offset</source>
        <translation>Déport de la nouvelle jante</translation>
    </message>
    <message>
        <source>Millimetres, %1, positive toward the street</source>
        <translation>Millimètres, %1, positif vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>Original backspacing</source>
        <translation>Backspacing de la jante d&apos;origine</translation>
    </message>
    <message>
        <source>New backspacing</source>
        <translation>Backspacing de la nouvelle jante</translation>
    </message>
    <message>
        <source>rim width %1</source>
        <extracomment>what a field takes: &quot;rim width 3.5 to 17 inches in steps of 0.5&quot;</extracomment>
        <translation>largeur de jante %1</translation>
    </message>
    <message>
        <source>offset %1</source>
        <extracomment>what the offset field takes: &quot;offset -100 to +100 mm&quot;</extracomment>
        <translation>déport %1</translation>
    </message>
    <message>
        <source>offset %1 on this rim</source>
        <translation>déport %1 sur cette jante</translation>
    </message>
    <message>
        <source>backspacing %1</source>
        <extracomment>what the backspacing field takes: &quot;backspacing 0.31 to 8.19 inches&quot;</extracomment>
        <translation>backspacing %1</translation>
    </message>
    <message>
        <source>backspacing needs a rim width</source>
        <translation>le backspacing nécessite une largeur de jante</translation>
    </message>
</context>
<context>
    <name>Rimwise::Form1</name>
    <message>
        <source>Indicated</source>
        <extracomment>a speedometer&apos;s caption: the speed the driver sees</extracomment>
        <translation>Affichée</translation>
    </message>
    <message>
        <source>Actual</source>
        <extracomment>a speedometer&apos;s caption: the speed the vehicle really travels</extracomment>
        <translation>Réelle</translation>
    </message>
    <message>
        <source>RPM</source>
        <extracomment>the tachometers&apos; caption: revolutions per minute</extracomment>
        <translation>TR/MIN</translation>
    </message>
    <message>
        <source>MPH</source>
        <extracomment>the speedometers&apos; unit on the dial: miles per hour</extracomment>
        <translation>MPH</translation>
    </message>
    <message>
        <source>x 1000</source>
        <extracomment>the tachometers&apos; unit on the dial: thousands of revolutions per minute</extracomment>
        <translation>x 1000</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>the menu of the MORE button, as a listener hears it</extracomment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Speed and gearing details</source>
        <translation>Détails de vitesse et de rapports</translation>
    </message>
    <message>
        <source>Wheels and fitment...</source>
        <translation>Jantes et montage...</translation>
    </message>
    <message>
        <source>Find equivalent sizes</source>
        <translation>Tailles équivalentes</translation>
    </message>
    <message>
        <source>Type sizes...</source>
        <translation>Saisir des tailles...</translation>
    </message>
    <message>
        <source>Candidates...</source>
        <translation>Tailles candidates...</translation>
    </message>
    <message>
        <source>Save vehicle...</source>
        <translation>Enregistrer le véhicule...</translation>
    </message>
    <message>
        <source>Open vehicle...</source>
        <translation>Ouvrir un véhicule...</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Inches and mph</source>
        <translation>Pouces et mph</translation>
    </message>
    <message>
        <source>Millimetres and km/h</source>
        <translation>Millimètres et km/h</translation>
    </message>
    <message>
        <source>Paste a size</source>
        <translation>Coller une taille</translation>
    </message>
    <message>
        <source>Copy comparison</source>
        <translation>Copier la comparaison</translation>
    </message>
    <message>
        <source>Save comparison...</source>
        <translation>Enregistrer la comparaison...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>km/h</source>
        <extracomment>the unit of the actual-speed readout in metric units</extracomment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>%1, km/h</source>
        <extracomment>the actual-speed readout&apos;s name for a listener in metric units; %1 is its usual name</extracomment>
        <translation>%1, km/h</translation>
    </message>
    <message>
        <source>Rimwise Version %1.%2</source>
        <extracomment>the main window&apos;s title; %1.%2 is the version</extracomment>
        <translation>Rimwise version %1.%2</translation>
    </message>
    <message>
        <source>Size you entered for the Original tire</source>
        <translation>Taille saisie pour le pneu d&apos;origine</translation>
    </message>
    <message>
        <source>Double Click Me!</source>
        <translation>Double-cliquez ici&#xa0;!</translation>
    </message>
    <message>
        <source>Important Information</source>
        <translation>Informations importantes</translation>
    </message>
    <message>
        <source>Original size panel</source>
        <translation>Panneau de la taille d&apos;origine</translation>
    </message>
    <message>
        <source>New size panel</source>
        <translation>Panneau de la nouvelle taille</translation>
    </message>
    <message>
        <source>Enter Original Size </source>
        <translation>Saisir la taille d&apos;origine </translation>
    </message>
    <message>
        <source>Select New Size </source>
        <translation>Nouv. taille </translation>
    </message>
    <message>
        <source>Switch the original tire between passenger and light truck</source>
        <translation>Basculer le pneu d&apos;origine entre tourisme et utilitaire léger</translation>
    </message>
    <message>
        <source>P, LT or FLT</source>
        <translation>P, LT ou FLT</translation>
    </message>
    <message>
        <source>Original tire: passenger</source>
        <translation>Pneu d&apos;origine&#xa0;: tourisme</translation>
    </message>
    <message>
        <source>Original tire: light truck</source>
        <translation>Pneu d&apos;origine&#xa0;: utilitaire léger</translation>
    </message>
    <message>
        <source>Original tire: flotation</source>
        <translation>Pneu d&apos;origine&#xa0;: flotation</translation>
    </message>
    <message>
        <source>New tire: passenger</source>
        <translation>Nouveau pneu&#xa0;: tourisme</translation>
    </message>
    <message>
        <source>New tire: light truck</source>
        <translation>Nouveau pneu&#xa0;: utilitaire léger</translation>
    </message>
    <message>
        <source>New tire: flotation</source>
        <translation>Nouveau pneu&#xa0;: flotation</translation>
    </message>
    <message>
        <source>Tread</source>
        <translation>Sculpture</translation>
    </message>
    <message>
        <source>Highway or traction</source>
        <translation>Route ou traction</translation>
    </message>
    <message>
        <source>Original tread: highway</source>
        <translation>Sculpture d&apos;origine&#xa0;: route</translation>
    </message>
    <message>
        <source>Original tread: traction</source>
        <translation>Sculpture d&apos;origine&#xa0;: traction</translation>
    </message>
    <message>
        <source>Width of New Tire</source>
        <translation>Largeur du nouveau pneu</translation>
    </message>
    <message>
        <source>Click to increase tire width</source>
        <translation>Cliquer pour augmenter la largeur du pneu</translation>
    </message>
    <message>
        <source>Click to decrease tire width</source>
        <translation>Cliquer pour réduire la largeur du pneu</translation>
    </message>
    <message>
        <source>Series of New Tire</source>
        <translation>Série du nouveau pneu</translation>
    </message>
    <message>
        <source>Click to increase tire series</source>
        <translation>Cliquer pour augmenter la série du pneu</translation>
    </message>
    <message>
        <source>Click to decrease tire series</source>
        <translation>Cliquer pour réduire la série du pneu</translation>
    </message>
    <message>
        <source>Wheel Diameter of New Tire</source>
        <translation>Diamètre de jante du nouveau pneu</translation>
    </message>
    <message>
        <source>Click to increase wheel diameter</source>
        <translation>Cliquer pour augmenter le diamètre de jante</translation>
    </message>
    <message>
        <source>Click to decrease whell diameter</source>
        <translation>Cliquer pour réduire le diamètre de jante</translation>
    </message>
    <message>
        <source>New tread: highway</source>
        <translation>Nouvelle sculpture&#xa0;: route</translation>
    </message>
    <message>
        <source>New tread: traction</source>
        <translation>Nouvelle sculpture&#xa0;: traction</translation>
    </message>
    <message>
        <source>Tire dimension diagram</source>
        <translation>Schéma des cotes du pneu</translation>
    </message>
    <message>
        <source>Graph paper, 34 inches high</source>
        <translation>Papier millimétré, 34 pouces de haut</translation>
    </message>
    <message>
        <source>Graph paper, 28 inches high</source>
        <translation>Papier millimétré, 28 pouces de haut</translation>
    </message>
    <message>
        <source>Original wheel</source>
        <translation>Jante d&apos;origine</translation>
    </message>
    <message>
        <source>Original tire from the side</source>
        <translation>Pneu d&apos;origine vu de côté</translation>
    </message>
    <message>
        <source>Original tire from the front</source>
        <translation>Pneu d&apos;origine vu de face</translation>
    </message>
    <message>
        <source>Original tread width</source>
        <translation>Largeur de bande de roulement d&apos;origine</translation>
    </message>
    <message>
        <source>Size you selected to compare</source>
        <translation>Taille choisie pour la comparaison</translation>
    </message>
    <message>
        <source>New wheel</source>
        <translation>Nouvelle jante</translation>
    </message>
    <message>
        <source>New tire from the side</source>
        <translation>Nouveau pneu vu de côté</translation>
    </message>
    <message>
        <source>New tire from the front</source>
        <translation>Nouveau pneu vu de face</translation>
    </message>
    <message>
        <source>New tread width</source>
        <translation>Nouvelle largeur de bande de roulement</translation>
    </message>
    <message>
        <source>SPEEDOMETER</source>
        <translation>COMPTEUR</translation>
    </message>
    <message>
        <source>Indicated speed, miles per hour</source>
        <translation>Vitesse affichée, en miles à l&apos;heure</translation>
    </message>
    <message>
        <source>Speedometer corner</source>
        <translation>Coin du compteur de vitesse</translation>
    </message>
    <message>
        <source>Click to increase speed</source>
        <translation>Cliquer pour augmenter la vitesse</translation>
    </message>
    <message>
        <source>Click to decrease speed</source>
        <translation>Cliquer pour réduire la vitesse</translation>
    </message>
    <message>
        <source>Speed indicated for Original tire</source>
        <translation>Vitesse affichée pour le pneu d&apos;origine</translation>
    </message>
    <message>
        <source>Original engine speed, thousands of revolutions per minute</source>
        <translation>Régime moteur d&apos;origine, en milliers de tours par minute</translation>
    </message>
    <message>
        <source>Enter Final Ratio</source>
        <translation>Rapport final</translation>
    </message>
    <message>
        <source>ACTUAL SPEED</source>
        <translation>VIT. RÉELLE</translation>
    </message>
    <message>
        <source>Actual speed, miles per hour</source>
        <translation>Vitesse réelle, en miles à l&apos;heure</translation>
    </message>
    <message>
        <source>Speed indicated for New tire</source>
        <translation>Vitesse affichée pour le nouveau pneu</translation>
    </message>
    <message>
        <source>New engine speed, thousands of revolutions per minute</source>
        <translation>Régime moteur avec le nouveau pneu, en milliers de tours par minute</translation>
    </message>
    <message>
        <source>Click to exit</source>
        <translation>Cliquer pour quitter</translation>
    </message>
    <message>
        <source>More: details, equivalent sizes, copy, save, print</source>
        <translation>Plus&#xa0;: détails, tailles équivalentes, copier, enregistrer, imprimer</translation>
    </message>
    <message>
        <source>About Rimwise</source>
        <translation>À propos de Rimwise</translation>
    </message>
    <message>
        <source>Ratio between the Original and New tire diameters</source>
        <translation>Rapport entre les diamètres du pneu d&apos;origine et du nouveau pneu</translation>
    </message>
    <message>
        <source>%1 Diameter</source>
        <extracomment>a picture&apos;s caption: the tire&apos;s overall diameter, as 24.21&quot; Diameter</extracomment>
        <translation>%1 diam.</translation>
    </message>
    <message>
        <source>%1 Crossection</source>
        <extracomment>a picture&apos;s caption: the tire&apos;s section width (its cross-section), as 7.68&quot; Crossection</extracomment>
        <translation>%1 section</translation>
    </message>
    <message>
        <source>%1 Tread</source>
        <extracomment>a picture&apos;s caption: the tread&apos;s width, as 6.14&quot; Tread</extracomment>
        <translation>%1 bande</translation>
    </message>
</context>
<context>
    <name>Rimwise::InfoDialog</name>
    <message>
        <source>Rimwise title</source>
        <translation>Titre de Rimwise</translation>
    </message>
    <message>
        <source>Rimwise logo</source>
        <translation>Logo de Rimwise</translation>
    </message>
    <message>
        <source>I Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Rimwise::LineChart</name>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer la courbe</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>a file dialog&apos;s filter; keep &quot;(*.png)&quot;</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>a band&apos;s name and its range of values: &quot;Cruising range: 1,500 to 2,500 rpm&quot;</extracomment>
        <translation>%1&#xa0;: %2 à %3</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Enregistrer la courbe...</translation>
    </message>
    <message>
        <source>The chart could not be written to %1.</source>
        <translation>La courbe n&apos;a pas pu être écrite dans %1.</translation>
    </message>
</context>
<context>
    <name>Rimwise::PickTire</name>
    <message>
        <source>Tire gallery</source>
        <translation>Galerie de pneus</translation>
    </message>
    <message>
        <source>Tire style %1</source>
        <translation>Style de pneu %1</translation>
    </message>
    <message>
        <source>Tire style %1 front view</source>
        <translation>Style de pneu %1, vue de face</translation>
    </message>
</context>
<context>
    <name>Rimwise::PickWheel</name>
    <message>
        <source>Wheel gallery</source>
        <translation>Galerie de jantes</translation>
    </message>
    <message>
        <source>Wheel %1</source>
        <translation>Jante %1</translation>
    </message>
    <message>
        <source>Click Here!</source>
        <translation>Cliquez ici&#xa0;!</translation>
    </message>
    <message>
        <source>Hidden face spot</source>
        <translation>Zone cachée du visage</translation>
    </message>
</context>
<context>
    <name>Rimwise::TypeSizes</name>
    <message>
        <source>The original and new sizes typed by name</source>
        <translation>Les tailles d&apos;origine et nouvelle, saisies par leur nom</translation>
    </message>
    <message>
        <source>Rimwise - Type sizes</source>
        <translation>Rimwise - Saisir des tailles</translation>
    </message>
    <message>
        <source>A size as written on the sidewall or in a listing, such as %1</source>
        <translation>Une taille telle qu&apos;écrite sur le flanc ou dans un catalogue, par exemple %1</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>; empty to leave the new side</source>
        <translation>; vide pour laisser la nouvelle taille inchangée</translation>
    </message>
    <message>
        <source>New size</source>
        <translation>Nouvelle taille</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Original size:</source>
        <translation>Taille d&apos;&amp;origine&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New size:</source>
        <translation>&amp;Nouvelle taille&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Rimwise::VehicleActions</name>
    <message>
        <source>Rimwise vehicles (*.%1);;All files (*)</source>
        <extracomment>the file dialogs&apos; filters; keep the patterns in brackets as they are</extracomment>
        <translation>Véhicules Rimwise (*.%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save vehicle</source>
        <translation>Enregistrer le véhicule</translation>
    </message>
    <message>
        <source>Open vehicle</source>
        <translation>Ouvrir un véhicule</translation>
    </message>
    <message>
        <source>Recent vehicles</source>
        <translation>Véhicules récents</translation>
    </message>
    <message>
        <source>The vehicle files used last</source>
        <translation>Les derniers fichiers de véhicule utilisés</translation>
    </message>
    <message>
        <source>Rimwise - Open vehicle</source>
        <translation>Rimwise - Ouvrir un véhicule</translation>
    </message>
    <message>
        <source>Rimwise - Save vehicle</source>
        <translation>Rimwise - Enregistrer le véhicule</translation>
    </message>
    <message>
        <source>vehicle</source>
        <extracomment>the file name offered for a vehicle without a name</extracomment>
        <translation>véhicule</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <source>Print comparison</source>
        <translation>Imprimer la comparaison</translation>
    </message>
    <message>
        <source>Text (*.txt)</source>
        <extracomment>a file dialog&apos;s filter; keep the part in brackets as it is</extracomment>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <extracomment>a file dialog&apos;s filter; keep the part in brackets as it is</extracomment>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <extracomment>a file dialog&apos;s filter; keep the part in brackets as it is</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Rimwise: %1 and %2</source>
        <extracomment>the printed or exported document&apos;s title: the two sizes compared</extracomment>
        <translation>Rimwise&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>%1 n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Save comparison</source>
        <translation>Enregistrer la comparaison</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>The comparison could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name</extracomment>
        <translation>La comparaison n&apos;a pas pu être imprimée sur %1.</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>EXIT</source>
        <extracomment>the word on the main window&apos;s small sign that ends the program, in capitals; a short word keeps its letters large</extracomment>
        <translation>FIN</translation>
    </message>
    <message>
        <source>MORE</source>
        <extracomment>the word on the main window&apos;s sign that opens the menu of the other windows, in capitals; a short word keeps its letters large</extracomment>
        <translation>PLUS</translation>
    </message>
</context>
<context>
    <name>SizeData</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Permission denied or not a readable file</source>
        <translation>Permission refusée ou fichier illisible</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Type mismatch: a value is not a whole number</source>
        <translation>Type incompatible&#xa0;: une valeur n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>Overflow: a value does not fit in 16 bits</source>
        <translation>Dépassement&#xa0;: une valeur ne tient pas sur 16 bits</translation>
    </message>
    <message>
        <source>No flotation sizes are listed</source>
        <translation>Aucune taille flotation n&apos;est listée</translation>
    </message>
    <message>
        <source>%1 file is corrupt - Error #1</source>
        <translation>%1&#xa0;: fichier corrompu - Erreur n° 1</translation>
    </message>
    <message>
        <source>%1 file is corrupt - Error #2</source>
        <translation>%1&#xa0;: fichier corrompu - Erreur n° 2</translation>
    </message>
    <message>
        <source>An error has occured reading file %1:<byte value="xd"/>%2</source>
        <translation>Une erreur s&apos;est produite à la lecture du fichier %1&#xa0;:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>File Read Error</source>
        <extracomment>the title of the message box that says the size data cannot be read</extracomment>
        <translation>Erreur de lecture de fichier</translation>
    </message>
</context>
<context>
    <name>SizeName</name>
    <message>
        <source>195/60R15, P195/60R15, LT285/75R16, 285/75R16LT, 225/45ZR17 or 33x12.50R15LT</source>
        <translation>195/60R15, P195/60R15, LT285/75R16, 285/75R16LT, 225/45ZR17 ou 33x12.50R15LT</translation>
    </message>
    <message>
        <source>after the size come only a service description such as 91H or 112/109S, a load range (C, D, E or F, LRE, Load Range E, 10PR), marks such as XL, SL, RF, REINF, M+S or 3PMSF, and HWY or TRAC</source>
        <translation>après la taille ne peuvent venir qu&apos;une description de service comme 91H ou 112/109S, une gamme de charge (C, D, E ou F, LRE, Load Range E, 10PR), des marquages comme XL, SL, RF, REINF, M+S ou 3PMSF, et HWY ou TRAC</translation>
    </message>
    <message>
        <source>Rimwise compares passenger (P), light-truck (LT) and flotation (33x12.50R15LT) sizes</source>
        <translation>Rimwise compare les tailles tourisme (P), utilitaire léger (LT) et flotation (33x12.50R15LT)</translation>
    </message>
    <message>
        <source>the end</source>
        <extracomment>what the size reader found: the end of the name</extracomment>
        <translation>la fin</translation>
    </message>
    <message>
        <source>expected a size such as %1</source>
        <translation>une taille était attendue, par exemple %1</translation>
    </message>
    <message>
        <source>the width of a metric size is a whole number of millimetres, not %1</source>
        <translation>la largeur d&apos;une taille métrique est un nombre entier de millimètres, pas %1</translation>
    </message>
    <message>
        <source>expected the series (a whole number such as 60) after the /</source>
        <translation>la série (un nombre entier comme 60) était attendue après le /</translation>
    </message>
    <message>
        <source>expected R, ZR or - between the series and the rim diameter, found %1</source>
        <translation>R, ZR ou - était attendu entre la série et le diamètre de jante, trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>expected the width in inches (such as 12.50) after the x</source>
        <translation>la largeur en pouces (par exemple 12.50) était attendue après le x</translation>
    </message>
    <message>
        <source>expected R or - between the width and the rim diameter of a flotation size, found %1</source>
        <translation>R ou - était attendu entre la largeur et le diamètre de jante d&apos;une taille flotation, trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>expected / (as in 195/60R15) or x (as in 33x12.50R15LT) after %1</source>
        <translation>/ (comme dans 195/60R15) ou x (comme dans 33x12.50R15LT) était attendu après %1</translation>
    </message>
    <message>
        <source>expected the rim diameter in inches after R, ZR or -, found %1</source>
        <translation>le diamètre de jante en pouces était attendu après R, ZR ou -, trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>a flotation size has no P, ST or T prefix; write it as %1x%2R%3LT</source>
        <translation>une taille flotation n&apos;a pas de préfixe P, ST ou T&#xa0;; écrivez-la %1x%2R%3LT</translation>
    </message>
    <message>
        <source>a size cannot be both P (passenger) and LT (light truck)</source>
        <translation>une taille ne peut pas être à la fois P (tourisme) et LT (utilitaire léger)</translation>
    </message>
    <message>
        <source>a size cannot be both %1 and LT (light truck)</source>
        <translation>une taille ne peut pas être à la fois %1 et LT (utilitaire léger)</translation>
    </message>
    <message>
        <source>ST (trailer)</source>
        <translation>ST (remorque)</translation>
    </message>
    <message>
        <source>T (temporary spare)</source>
        <translation>T (roue de secours temporaire)</translation>
    </message>
    <message>
        <source>LT stands both before and after the size; write it once</source>
        <translation>LT figure avant et après la taille&#xa0;; écrivez-le une seule fois</translation>
    </message>
    <message>
        <source>unknown speed symbol %1 in %2; the speed symbols are L, M, N, P, Q, R, S, T, U, H, V, W, Y and (Y)</source>
        <translation>indice de vitesse %1 inconnu dans %2&#xa0;; les indices de vitesse sont L, M, N, P, Q, R, S, T, U, H, V, W, Y et (Y)</translation>
    </message>
    <message>
        <source>load index %1 in %2 is not in the load table (%3 to %4)</source>
        <translation>l&apos;indice de charge %1 dans %2 ne figure pas dans le tableau des charges (%3 à %4)</translation>
    </message>
    <message>
        <source>ply rating %1: the load ranges are C (6PR), D (8PR), E (10PR) and F (12PR)</source>
        <translation>nombre de plis %1&#xa0;: les gammes de charge sont C (6PR), D (8PR), E (10PR) et F (12PR)</translation>
    </message>
    <message>
        <source>the tread is given twice; write HWY or TRAC once</source>
        <translation>la sculpture est donnée deux fois&#xa0;; écrivez HWY ou TRAC une seule fois</translation>
    </message>
    <message>
        <source>expected LOAD after EXTRA, as in Extra Load</source>
        <translation>LOAD était attendu après EXTRA, comme dans Extra Load</translation>
    </message>
    <message>
        <source>expected RANGE and a letter from C to F after LOAD, as in Load Range E</source>
        <translation>RANGE et une lettre de C à F étaient attendus après LOAD, comme dans Load Range E</translation>
    </message>
    <message>
        <source>two load ranges, %1 and %2; a tire has one</source>
        <translation>deux gammes de charge, %1 et %2&#xa0;; un pneu n&apos;en a qu&apos;une</translation>
    </message>
    <message>
        <source>unexpected %1 after the size; %2</source>
        <extracomment>%2 says what may come after the size</extracomment>
        <translation>%1 inattendu après la taille&#xa0;; %2</translation>
    </message>
    <message>
        <source>a second service description %1; a size carries one, such as 91H</source>
        <translation>une seconde description de service %1&#xa0;; une taille n&apos;en porte qu&apos;une, par exemple 91H</translation>
    </message>
    <message>
        <source>%1 is not a size name: %2</source>
        <translation>%1 n&apos;est pas un nom de taille&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a size Rimwise knows: %2</source>
        <translation>%1 n&apos;est pas une taille connue de Rimwise&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name is empty; expected a size such as %1</source>
        <translation>le nom est vide&#xa0;; une taille était attendue, par exemple %1</translation>
    </message>
    <message>
        <source>a load range (%1) is a light-truck tire&apos;s; P marks a passenger size</source>
        <translation>une gamme de charge (%1) est propre aux pneus utilitaires légers&#xa0;; P désigne une taille tourisme</translation>
    </message>
    <message>
        <source>ST marks a trailer tire; %1</source>
        <translation>ST désigne un pneu de remorque&#xa0;; %1</translation>
    </message>
    <message>
        <source>T marks a temporary spare; %1</source>
        <translation>T désigne une roue de secours temporaire&#xa0;; %1</translation>
    </message>
    <message>
        <source>it is a numeric size (a section width in inches and no series); %1</source>
        <translation>c&apos;est une taille numérique (une largeur de section en pouces, sans série)&#xa0;; %1</translation>
    </message>
    <message>
        <source>no flotation size of %1 x %2 inches on a %3-inch rim is listed in %4</source>
        <translation>aucune taille flotation de %1 x %2 pouces sur une jante de %3 pouces n&apos;est listée dans %4</translation>
    </message>
    <message>
        <source>; it lists for that rim: %1</source>
        <translation>; il liste pour cette jante&#xa0;: %1</translation>
    </message>
    <message>
        <source>; it lists none for a %1-inch rim, only for rims of %2 inches</source>
        <translation>; il n&apos;en liste aucune pour une jante de %1 pouces, seulement pour des jantes de %2 pouces</translation>
    </message>
    <message>
        <source>TRAC is offered for light-truck and flotation sizes only; a passenger size has highway tread (write LT before the size for a light-truck tire)</source>
        <translation>TRAC n&apos;existe qu&apos;en tailles utilitaire léger et flotation&#xa0;; une taille tourisme a une sculpture route (écrivez LT devant la taille pour un pneu utilitaire léger)</translation>
    </message>
    <message>
        <source>the width %1 mm is not offered (145 to 395 mm, ending in 5)</source>
        <translation>la largeur %1 mm n&apos;est pas proposée (145 à 395 mm, se terminant par 5)</translation>
    </message>
    <message>
        <source>the series %1 is not offered (30 to 85 in steps of 5)</source>
        <translation>la série %1 n&apos;est pas proposée (30 à 85 par pas de 5)</translation>
    </message>
    <message>
        <source>the rim diameter %1 inches is not offered (12 to 24)</source>
        <translation>le diamètre de jante %1 pouces n&apos;est pas proposé (12 à 24)</translation>
    </message>
    <message>
        <source>%1 gives no section width for %2</source>
        <translation>%1 n&apos;indique aucune largeur de section pour %2</translation>
    </message>
    <message>
        <source>%1 is not offered by the window&apos;s lists</source>
        <translation>%1 n&apos;est pas proposée dans les listes de la fenêtre</translation>
    </message>
    <message>
        <source>the size read</source>
        <translation>la taille lue</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>lue comme %1</translation>
    </message>
    <message>
        <source>load index %1</source>
        <translation>indice de charge %1</translation>
    </message>
    <message>
        <source>speed %1</source>
        <translation>indice de vitesse %1</translation>
    </message>
    <message>
        <source>load range %1</source>
        <translation>gamme de charge %1</translation>
    </message>
    <message>
        <source>traction tread</source>
        <translation>sculpture traction</translation>
    </message>
    <message>
        <source>nothing typed: the new side stays as it is, or follows a changed original</source>
        <translation>rien de saisi&#xa0;: la nouvelle taille reste telle quelle, ou suit une taille d&apos;origine modifiée</translation>
    </message>
</context>
<context>
    <name>VehicleFile</name>
    <message>
        <source>No file name was given</source>
        <translation>Aucun nom de fichier n&apos;a été donné</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>%1 is not valid text</source>
        <translation>%1 n&apos;est pas un texte valide</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1, %2, is not between %3 and %4</source>
        <translation>%1, %2, n&apos;est pas entre %3 et %4</translation>
    </message>
    <message>
        <source>%1 is not a size name</source>
        <translation>%1 n&apos;est pas un nom de taille</translation>
    </message>
    <message>
        <source>the window cannot show it</source>
        <translation>la fenêtre ne peut pas l&apos;afficher</translation>
    </message>
    <message>
        <source>%1, &quot;%2&quot;, is not a size Rimwise can compare: %3</source>
        <translation>%1, &quot;%2&quot;, n&apos;est pas une taille que Rimwise peut comparer&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is not an object with a text and a size</source>
        <translation>%1 n&apos;est pas un objet avec un texte et une taille</translation>
    </message>
    <message>
        <source>%1&apos;s text</source>
        <translation>%1 (texte)</translation>
    </message>
    <message>
        <source>%1&apos;s size</source>
        <translation>%1 (taille)</translation>
    </message>
    <message>
        <source>%1 is not an object with a rim width and an offset</source>
        <translation>%1 n&apos;est pas un objet avec une largeur de jante et un déport</translation>
    </message>
    <message>
        <source>%1&apos;s rim width</source>
        <translation>%1 (largeur de jante)</translation>
    </message>
    <message>
        <source>%1&apos;s offset</source>
        <translation>%1 (déport)</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>it is not a Rimwise vehicle file (its &quot;format&quot; is not &quot;%1&quot;)</source>
        <translation>ce n&apos;est pas un fichier de véhicule Rimwise (son &quot;format&quot; n&apos;est pas &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>its format version is not a whole number from 1</source>
        <translation>sa version de format n&apos;est pas un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>it was written by a newer Rimwise (format version %1; this one reads version %2)</source>
        <translation>il a été écrit par une version plus récente de Rimwise (version de format %1&#xa0;; celle-ci lit la version %2)</translation>
    </message>
    <message>
        <source>the vehicle&apos;s name</source>
        <translation>le nom du véhicule</translation>
    </message>
    <message>
        <source>it names no original size</source>
        <translation>il n&apos;indique aucune taille d&apos;origine</translation>
    </message>
    <message>
        <source>the original size</source>
        <translation>la taille d&apos;origine</translation>
    </message>
    <message>
        <source>the new size</source>
        <translation>la nouvelle taille</translation>
    </message>
    <message>
        <source>the final drive</source>
        <translation>le rapport de pont</translation>
    </message>
    <message>
        <source>the final drive with the new tires</source>
        <translation>le rapport de pont avec les nouveaux pneus</translation>
    </message>
    <message>
        <source>the top gear</source>
        <translation>le dernier rapport</translation>
    </message>
    <message>
        <source>the gear ratios</source>
        <translation>les rapports de boîte</translation>
    </message>
    <message>
        <source>the low range</source>
        <translation>la gamme courte</translation>
    </message>
    <message>
        <source>the measured diameters</source>
        <translation>les diamètres mesurés</translation>
    </message>
    <message>
        <source>the original&apos;s measured diameter</source>
        <translation>le diamètre mesuré du pneu d&apos;origine</translation>
    </message>
    <message>
        <source>the new tire&apos;s measured diameter</source>
        <translation>le diamètre mesuré du nouveau pneu</translation>
    </message>
    <message>
        <source>the wheels</source>
        <translation>les jantes</translation>
    </message>
    <message>
        <source>the wheels&apos; &quot;in_use&quot; is neither true nor false</source>
        <translation>le &quot;in_use&quot; des jantes n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>the original wheel</source>
        <translation>la jante d&apos;origine</translation>
    </message>
    <message>
        <source>the new wheel</source>
        <translation>la nouvelle jante</translation>
    </message>
    <message>
        <source>its candidates are not a list of sizes</source>
        <translation>ses candidates ne sont pas une liste de tailles</translation>
    </message>
    <message>
        <source>it has %1 candidates; at most %2 are kept</source>
        <translation>il contient %1 candidates&#xa0;; %2 au plus sont conservées</translation>
    </message>
    <message>
        <source>candidate %1</source>
        <translation>candidate %1</translation>
    </message>
    <message>
        <source>candidate %1, &quot;%2&quot;, is there twice</source>
        <translation>la candidate %1, &quot;%2&quot;, y figure deux fois</translation>
    </message>
    <message>
        <source>the note</source>
        <translation>la note</translation>
    </message>
    <message>
        <source>it is damaged: %1 at character %2</source>
        <translation>il est endommagé&#xa0;: %1 au caractère %2</translation>
    </message>
    <message>
        <source>it is not a Rimwise vehicle file</source>
        <translation>ce n&apos;est pas un fichier de véhicule Rimwise</translation>
    </message>
    <message>
        <source>The vehicle file %1 cannot be opened: %2. Nothing has been changed.</source>
        <translation>Le fichier de véhicule %1 ne peut pas être ouvert&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The vehicle file %1 cannot be saved: %2.</source>
        <translation>Le fichier de véhicule %1 ne peut pas être enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is larger than a vehicle file can be (at most %1 bytes)</source>
        <translation>il est plus gros qu&apos;un fichier de véhicule ne peut l&apos;être (%1 octets au plus)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
</context>
</TS>
