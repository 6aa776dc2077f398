#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command in a fresh Debian root of another release, on a copy of this tree, as a new user
# of that release would run it:
#
#   tools/debian-root.sh trixie make test CMAKE_FLAGS=-DVORLA_WERROR=ON
#
# The root is made with debootstrap the first time (a minimal system with make and git, as a
# fresh machine with a clone of Vorla has them) in $VORLA_ROOTS/RELEASE (build-debian/RELEASE by
# default), and kept: the packages the command installs and its build folders stay there for the
# next run. Every run brings the root's copy of the tree up to date (the files git tracks or would
# track, and .git), so a change not yet committed is in it. The command runs in
# /src/vorla, as root, in a mount namespace of its own (/proc, /sys and /dev of this machine,
# an empty /tmp), with the release's own apt sources. Needs root, debootstrap and unshare.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: tools/debian-root.sh RELEASE COMMAND..." >&2
    exit 2
fi
release=$1
shift
cd "$(dirname "$0")/.."
roots=${VORLA_ROOTS:-build-debian}
root=$(pwd)/$roots/$release
mirror=${VORLA_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    echo "debian-root.sh: making and entering a Debian root needs root" >&2
    exit 1
fi
sh tools/install-deps.sh debian

# Made once debootstrap and the sources are through: a root left half-made is made again.
ready=$root/.vorla-root-ready
if [ ! -e "$ready" ]; then
    echo "debian-root.sh: making a Debian $release root in $root"
    rm -rf "$root"
    mkdir -p "$root"
    debootstrap --variant=minbase --include=make,git,ca-certificates "$release" "$root" \
        "$mirror" >"$root.log" 2>&1 || {
        tail -20 "$root.log" >&2
        echo "debian-root.sh: debootstrap failed (whole log: $root.log)" >&2
        exit 1
    }
    # The release's updates and security fixes, as an installed system has them.
    rm -f "$root/etc/apt/sources.list"
    cat >"$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${mirror%/debian}/debian-security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    touch "$ready"
fi

# The tree, copied over the last copy: a file that differs from the copy's replaces it, with the
# time of this copy (its own time could be older than an object the root built from the last
# copy), a file gone from the tree goes from the copy; the root's build folders stay.
tree=$root/src/vorla
stage=$root/src/vorla-next
rm -rf "$stage"
mkdir -p "$tree" "$stage"
git ls-files -z --cached --others --exclude-standard |
    tar --null --no-recursion --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$stage"
tar -cf - .git | tar -xf - -C "$stage"
(cd "$stage" && find . -type f) | while IFS= read -r file; do
    cmp -s "$stage/$file" "$tree/$file" 2>/dev/null || {
        mkdir -p "$(dirname "$tree/$file")"
        cp "$stage/$file" "$tree/$file"
    }
done
(cd "$tree" && find . -path './build*' -prune -o -type f -print) | while IFS= read -r file; do
    [ -e "$stage/$file" ] || rm -f "$tree/$file"
done
rm -rf "$stage"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "debian-root.sh: in Debian $(cat "$root/etc/debian_version"): $*"
exec unshare --mount --fork sh -c '
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        sh -c "cd /src/vorla && exec \"\$@\"" sh "$@"
' sh "$root" "$@"
