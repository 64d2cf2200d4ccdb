# The verdict of a test script that drives no screen: source it, then
# `fail WHY` names the fault and ends the test.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
