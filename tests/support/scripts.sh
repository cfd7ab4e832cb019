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

# Ends the program as closing its window does, and gives its exit status: 124 when it is still there after 30 s.
close_program() {
    kill -TERM "$1"
    within 30 eval "! kill -0 $1 2>/dev/null" || return 124
    wait "$1"
}
