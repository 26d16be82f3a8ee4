#!/bin/sh
# bench/peers.sh: make the musl peer available to the benchmarks without
# installing it. Debian's musl-dev:i386 depends on a cross compiler that
# conflicts with g++-multilib, which amber needs, so the two packages are
# downloaded and unpacked into BUILD/peers/musl, and a compiler wrapper
# BUILD/peers/musl/musl-cc points gcc -m32 at them.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${AMBER_BUILD:-$top/build}
dir=$build/peers/musl
[ -x "$dir/musl-cc" ] && exit 0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  if [ "$(id -u)" = 0 ]; then
    dpkg --add-architecture i386
    apt-get update
  else
    echo "bench/peers.sh: as root: dpkg --add-architecture i386 && apt-get update" >&2
    exit 1
  fi
fi
mkdir -p "$dir/debs"
(cd "$dir/debs" && apt-get download musl:i386 musl-dev:i386)
for deb in "$dir"/debs/*.deb; do dpkg-deb -x "$deb" "$dir/root"; done
r=$dir/root
sed -e "s|/usr/include/i386-linux-musl|$r/usr/include/i386-linux-musl|g" \
    -e "s|/usr/lib/i386-linux-musl|$r/usr/lib/i386-linux-musl|g" \
    -e "s|-dynamic-linker /lib/ld-musl-i386.so.1|-m elf_i386 -dynamic-linker $r/lib/i386-linux-musl/libc.so -L$r/lib/i386-linux-musl|" \
    "$r/usr/lib/i386-linux-musl/musl-gcc.specs" > "$dir/musl-gcc.specs"
cat > "$dir/musl-cc" <<WRAP
#!/bin/sh
exec gcc -m32 -specs="$dir/musl-gcc.specs" "\$@"
WRAP
chmod +x "$dir/musl-cc"
