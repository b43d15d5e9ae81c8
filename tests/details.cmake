# The details window's figures are checked against what the built program's
# command line prints for the same pair.
add_dependencies(tst_details rimwise)
target_compile_definitions(tst_details PRIVATE RIMWISE_PROGRAM="$<TARGET_FILE:rimwise>")
