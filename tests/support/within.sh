# shellcheck shell=bash
# For the tests that are scripts. Sourced.

# Runs the command every tenth of a second until it succeeds, for at most the given seconds.
within() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}
