#!/usr/bin/env bash
# Gathers every translatable text of the program into translations/Ln_*.ts, fills in the
# translations that translations/Interface-texts.txt holds, and fails when a text is left
# without a finished translation in any language:
#   bash scripts/update-translations.sh           updates the .ts files
#   bash scripts/update-translations.sh --check   works on copies and changes nothing (the test);
#                                                 it also fails while the .ts files lag behind
# lupdate keeps the translations the .ts files already have; texts that left the code stay in
# the files marked "vanished" (lrelease skips them). The texts still waiting for a translation
# are listed with their context and languages: add them to Interface-texts.txt (or translate
# them in Qt Linguist) and run this again. The build compiles the .ts files with lrelease.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
folders=(platform model engine process gui batchui listview preview filters step1 step2 step3 app forms)
existing=()
for f in "${folders[@]}"; do [ -d "$f" ] && existing+=("$f"); done

target=translations
against=()
if [ "${1:-}" = "--check" ]; then
  target=$(mktemp -d)
  trap 'rm -rf "$target"' EXIT
  cp translations/Ln_*.ts "$target/"
  # The files themselves must already hold what the gathering and the table give.
  against=(--against translations)
fi
ts=()
for code in En De Fr Es It Ja; do ts+=("$target/Ln_$code.ts"); done

# Classes that translate through Q_DECLARE_TR_FUNCTIONS make lupdate say that they lack
# Q_OBJECT or name an unknown class; their texts are found all the same, so those lines are
# left out and every other warning is shown.
"$lupdate" -silent -locations none -I . "${existing[@]}" -ts "${ts[@]}" \
  2> >(grep -v -e "lacks Q_OBJECT macro" -e "Qualifying with unknown namespace/class" >&2)
python3 scripts/fill-translations.py translations/Interface-texts.txt "$target" "${against[@]}"
