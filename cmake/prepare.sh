# Shared by ./test, ./bench, ./play and .ci/run, which source it from the project's root.

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing: ${missing[*]}"
    elif command -v sudo >/dev/null; then
        echo "Installing through sudo: ${missing[*]}"
        as_root=(sudo)
    else
        echo "These packages are missing, and there is no sudo to install them with; as root, run" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    local preset=$1
    shift
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}

# build_sanitized fuzz|races [TARGET...]
build_sanitized() {
    local project=$1
    shift
    install_missing_packages
    cmake -S "tests/$project" -B "build/$project" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 --log-level=WARNING
    cmake --build "build/$project" --target "${@:-all}"
}
