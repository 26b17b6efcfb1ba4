#!/usr/bin/env bash
# Builds the Debian package from the build tree given as $1, checks it as the desktop and
# Debian's tools do, unpacks it into a scratch root (dpkg -x) and starts the installed program:
# a first start with nothing configured, whose program folder falls back to the user's
# configuration and which offers the sample boards, and a start on an installed sample board.
build=$1
source "$VOSTRIMAL_E2E_LIB"

packages="$E2E_TMP/packages"
cpack -G DEB -B "$packages" --config "$build/CPackConfig.cmake" >"$E2E_TMP/cpack.log" 2>&1 ||
  { cat "$E2E_TMP/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(ls "$packages"/vostrimal_*_*.deb)
[ -f "$deb" ] || fail "no vostrimal_<version>_<arch>.deb"

# Its dependencies come from dpkg-shlibdeps, so the libraries the program links are there.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libespeak-ng1 libportaudio2 libsndfile1 libjpeg62-turbo; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# Errors, not style warnings.
lintian --fail-on error "$deb" \
  >"$E2E_TMP/lintian.log" 2>&1 || { cat "$E2E_TMP/lintian.log" >&2; fail "lintian found errors"; }

root="$E2E_TMP/root"
dpkg -x "$deb" "$root"
share="$root/usr/share"
for file in bin/vostrimal bin/vostrimal-tool bin/vostrimal-euskera \
  share/applications/vostrimal.desktop share/mime/packages/vostrimal.xml \
  share/icons/hicolor/scalable/apps/vostrimal.svg share/icons/hicolor/48x48/apps/vostrimal.png \
  share/icons/hicolor/256x256/apps/vostrimal.png share/metainfo/org.example.vostrimal.metainfo.xml \
  share/man/man1/vostrimal.1.gz share/man/man1/vostrimal-tool.1.gz \
  share/man/man1/vostrimal-euskera.1.gz share/vostrimal/samples/inici.pla; do
  [ -f "$root/usr/$file" ] || fail "the package lacks /usr/$file"
done
ls "$root"/usr/lib/*/vostrimal/libupctv.so >/dev/null 2>&1 || fail "the package lacks libupctv.so"
[ "$(identify -format '%w' "$share/icons/hicolor/48x48/apps/vostrimal.png")" = 48 ] ||
  fail "the 48 pixel icon is not 48 pixels wide"

desktop-file-validate "$share/applications/vostrimal.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/org.example.vostrimal.metainfo.xml" \
  >"$E2E_TMP/appstream.log" 2>&1 || { cat "$E2E_TMP/appstream.log" >&2; fail "appstreamcli validate"; }

# A double click on a board: the desktop takes its type from the MIME database and the program
# from the desktop files' cache, both rebuilt here as the package's triggers do.
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q 'application/x-vostrimal-board:\*\.pla' "$share/mime/globs2" || fail ".pla has no MIME type"
update-desktop-database "$share/applications" || fail "update-desktop-database"
grep -q '^application/x-vostrimal-board=vostrimal.desktop' "$share/applications/mimeinfo.cache" ||
  fail "no program opens application/x-vostrimal-board"

start_x
export VOSTRIMAL_BIN="$root/usr/bin"
export HOME="$E2E_TMP/user" XDG_CONFIG_HOME="$E2E_TMP/user/.config"
mkdir -p "$HOME"

# The installed program's own folder is not writable (root ignores permission bits, so the
# folder is also made immutable where the file system allows it).
chmod 555 "$root/usr/bin"
immutable=
if chattr +i "$root/usr/bin" 2>/dev/null; then immutable=1; fi
unlock() { [ -n "$immutable" ] && chattr -i "$root/usr/bin"; chmod 755 "$root/usr/bin"; e2e_cleanup; }
trap unlock EXIT
trap 'exit 1' TERM INT  # a timeout still unlocks the folder, so it can be removed
if touch "$root/usr/bin/.probe" 2>/dev/null; then
  rm -f "$root/usr/bin/.probe"
  echo "the installed program's folder cannot be made read-only here: first start not checked"
else
  unset VOSTRIMAL_HOME
  "$VOSTRIMAL_BIN/vostrimal" >"$E2E_TMP/vostrimal.log" 2>&1 &
  VOSTRIMAL_PID=$!
  E2E_PIDS+=($VOSTRIMAL_PID)
  close_speech_window "$VOSTRIMAL_PID" &
  E2E_PIDS+=($!)
  message=$(wait_window "^Morvek 2022 - VOSTRIMAL$" 60) || fail "no first-run message"
  press_until_gone "$message" Return
  offer=$(wait_window "^Morvek 2022 - VOSTRIMAL$" 30) || fail "the sample boards were not offered"
  screenshot package_offer >/dev/null
  press_until_gone "$offer" Return
  main=$(wait_window "/.config/vostrimal/exemples/inici.pla - VOSTRIMAL - Comunicador" 30) ||
    fail "the copied home board did not open"
  screenshot package_first_start >/dev/null
  export VOSTRIMAL_HOME="$XDG_CONFIG_HOME/vostrimal"
  quit_program "$main"
  for board in inici beure menjar sentiments; do
    [ -f "$VOSTRIMAL_HOME/exemples/$board.pla" ] || fail "$board.pla was not copied"
  done
  [ -f "$VOSTRIMAL_HOME/exemples/hola.png" ] || fail "the samples' pictures were not copied"
  [ -f "$VOSTRIMAL_HOME/vostrimal.ini" ] || fail "no configuration in ~/.config/vostrimal"
fi

# An installed sample board named on the command line (as a double click does).
export VOSTRIMAL_HOME="$E2E_TMP/home"
start_vostrimal "$share/vostrimal/samples/menjar.pla"
main=$(wait_window "/usr/share/vostrimal/samples/menjar.pla - VOSTRIMAL - Comunicador" 60) ||
  fail "the installed sample board did not open"
wait_splash_gone
screenshot package_sample_board >/dev/null
quit_program "$main"
echo ok
