# SPDX-License-Identifier: GPL-3.0-or-later
# The language tests run the built program (a language it does not speak, the
# machine-read output in every language).
add_dependencies(tst_language rimwise)
