# Shared by the end-to-end runs of ovantel-convert, sourced after `convert` and `errfile` are set.

failures=0

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# expect NAME CODE STDOUT STDERR [ARGS...]: runs the program on ARGS, standard input from $input,
# and fails unless its exit status and both streams are the ones given.
expect() {
    local name=$1 code=$2 out=$3 err=$4
    shift 4
    local got_out got_err got_code
    got_out=$(printf '%s' "${input-}" | "$convert" "$@" 2>"$errfile")
    got_code=$?
    got_err=$(cat "$errfile")
    if [[ $got_code != "$code" || $got_out != "$out" || $got_err != "$err" ]]; then
        fail "$name: exit $got_code, stdout [$got_out], stderr [$got_err]"
    fi
}
