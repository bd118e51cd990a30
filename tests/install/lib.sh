# Helpers for the checks of the unpacked package: which Debian packages own some files, and what
# a package's Depends bring in.

# Reads file paths, one a line; writes the package that owns each (without its architecture),
# one a line, or fails naming a file no package owns. Debian 12 merges /lib into /usr/lib, and
# dpkg knows each file under one of the two names only, perhaps that of a link to it.
owners_of()
{
    local path names=() found
    while read -r path; do
        names+=("$path" "/usr${path#/usr}" "${path#/usr}" "$(readlink -f "$path")")
    done
    found=$(dpkg -S "${names[@]}" 2>/dev/null | sed 's/^\([^:,]*\)[^ ]* \(.*\)/\2 \1/' || true)
    for ((i = 0; i < ${#names[@]}; i += 4)); do
        awk -v a="${names[i]}" -v b="${names[i + 1]}" -v c="${names[i + 2]}" -v d="${names[i + 3]}" \
            '$1 == a || $1 == b || $1 == c || $1 == d { print $2; found = 1; exit }
             END { if (!found) { print "no package owns " a > "/dev/stderr"; exit 1 } }' <<<"$found" ||
            return 1
    done
}

# Every package a Depends field brings in, itself included, alternatives counted, one a line.
depends_closure()  # DEPENDS-FIELD
{
    local names
    names=$(printf '%s' "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/ //g' | grep .)
    # shellcheck disable=SC2086
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $names | grep -v '^ ' | tr -d '<>' | sort -u
}
