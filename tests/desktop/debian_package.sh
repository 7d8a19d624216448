#!/usr/bin/env bash
# Packs the existing build as a .deb, unpacks it into a scratch root, checks what it holds and runs the
# installed pelorix-cli.
set -euo pipefail
build=$1 scratch=$2 id=$3
rm -rf "$scratch"
mkdir -p "$scratch/root"
(cd "$build" && cpack -G DEB -B "$scratch" > "$scratch/cpack.log")
package=$(ls "$scratch"/pelorix_*.deb)

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
for library in libqt6core6 libvips42 libc6 qt6-wayland; do
    grep -q "$library" <<< "$depends" || { echo "the package does not depend on $library" >&2; exit 1; }
done

dpkg -x "$package" "$scratch/root"
root=$scratch/root/usr
for file in bin/pelorix bin/pelorix-cli share/pelorix/help/index.html \
            share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/16x16/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png share/man/man1/pelorix.1 share/man/man1/pelorix-cli.1; do
    [ -f "$root/$file" ] || { echo "the package lacks /usr/$file" >&2; exit 1; }
done
# The metadata's launchable and icon must be the desktop entry and icon the package installs.
appstreamcli validate-tree --no-net "$scratch/root" > "$scratch/validate-tree.log" || { cat "$scratch/validate-tree.log" >&2; exit 1; }
XDG_CONFIG_HOME=$scratch/config "$root/bin/pelorix-cli" --help | grep -q '^Usage: pelorix-cli'
