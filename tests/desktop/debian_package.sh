#!/usr/bin/env bash
# Packs the existing build as a .deb, has lintian check it, unpacks it into a scratch root, checks what it
# holds and runs the installed programs.
set -euo pipefail
build=$1 scratch=$2 id=$3 lintian=$4
rm -rf "$scratch"
mkdir -p "$scratch/root"
(cd "$build" && cpack -G DEB -B "$scratch" > "$scratch/cpack.log")
package=$(ls "$scratch"/pelorix_*.deb)

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
for library in libqt6core6 libvips42 libc6 qt6-wayland; do
    grep -q "$library" <<< "$depends" || { echo "the package does not depend on $library" >&2; exit 1; }
done

# Debian's own checks: no error and no warning.
"$lintian" --fail-on error,warning --tag-display-limit 0 "$package" > "$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log" >&2; exit 1; }

dpkg -x "$package" "$scratch/root"
root=$scratch/root/usr
for file in bin/pelorix bin/pelorix-cli share/pelorix/help/index.html \
            share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/16x16/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png share/man/man1/pelorix.1.gz share/man/man1/pelorix-cli.1.gz \
            share/man/man1/pelorix-decoder.1.gz share/doc/pelorix/copyright share/doc/pelorix/changelog.gz \
            libexec/pelorix-decoder; do
    [ -f "$root/$file" ] || { echo "the package lacks /usr/$file" >&2; exit 1; }
done
# The metadata's launchable and icon must be the desktop entry and icon the package installs.
appstreamcli validate-tree --no-net "$scratch/root" > "$scratch/validate-tree.log" || { cat "$scratch/validate-tree.log" >&2; exit 1; }
# Each output is read whole before it is searched: grep -q stops reading at its first match, and a program
# still writing would die of SIGPIPE and fail the pipeline.
help=$(XDG_CONFIG_HOME=$scratch/config "$root/bin/pelorix-cli" --help)
grep -q '^Usage: pelorix-cli' <<< "$help"
# The installed programs find the installed decoder: it reports its libraries through them.
versions=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/bin/pelorix" --version --verbose)
grep -q '^libvips ' <<< "$versions"
versions=$("$root/bin/pelorix-cli" --version --verbose)
grep -q '^libvips ' <<< "$versions"
