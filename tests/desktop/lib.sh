# Helpers of the desktop tests on top of the end-to-end ones: source it instead of ../e2e/lib.sh.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

wait_until()  # WHAT COMMAND... : retries every 50 ms within the wait limit
{
    local what=$1 tries=$((E2E_WAIT * 20))
    shift
    until "$@"; do
        ((tries-- > 0)) || fail "timed out waiting until $what"
        sleep 0.05
    done
}

same()  # FILE FILE : the two pictures are equal to the pixel
{
    [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]
}
