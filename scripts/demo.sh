#!/usr/bin/env bash
# The main job on the embedded default database: builds Formloader and Keymender, makes a demo product folder
# with a SQLite product database (the rows the system sign-in needs, resource templates whose document is still
# empty, a few staff rows that still hold plain passwords) and a "Templates" folder with the templates' RTF
# files, runs Formloader and then Keymender on it and shows what changed. Safe to run again: the demo folder
# (out/demo) is made anew each time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# The same build folder and flags as scripts/test.sh, so that neither rebuilds what the other built.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVERO_WERROR=ON >/dev/null
cmake --build build -j "$(nproc)" --target formloader keymender make-product-db

demo="$PWD/out/demo"
rm -rf "$demo"
# The programs take a logon file or settings file only where no one else can write it or its folder: a
# shared umask (002) must not make the demo's own files untrusted.
umask 077
mkdir -p "$demo"
cp build/programs/formloader/Formloader build/programs/keymender/Keymender "$demo/"
# The rows the system sign-in reads come with the database: hotel 1 in country 45, its department with
# Autocharge = 1, the system user SYSTEM, the CountryCode setting and today's date as the business date.
build/tools/make-product-db --sign-in-rows "$demo/Product.db" >/dev/null
printf '[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\nDatabaseName=Product.db\r\nUserName=kalvero\r\n' \
  > "$demo/UserId.Sys"
printf '[Installation]\n' > "$demo/kalvero.conf"

show_templates() {
  python3 - "$demo/Product.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for number, name, size in db.execute(
        "SELECT TemplateNumber, Name, length(Blob) FROM Templates WHERE TemplateGroup = 3 ORDER BY TemplateNumber"):
    print(f"  {number:>3}  {name!r:<16} document={'NULL' if size is None else str(size) + ' bytes'}")
PY
  for folder in "$demo/Templates" "$demo/Templates/Templates_Transferred_To_Database"; do
    if [ -d "$folder" ]; then
      echo "  ${folder#"$demo/"}/: $(cd "$folder" && find . -maxdepth 1 -type f -printf '%f\n' | sort | tr '\n' ' ')"
    fi
  done
}

show() {
  python3 - "$demo/Product.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for number, name, plain, digest in db.execute(
        "SELECT UserIDNumber, FirstName, Obsolete_Passwd, PasswordHash FROM Personel ORDER BY UserIDNumber"):
    print(f"  {number:>3}  {name:<8} plain={plain!r:<14} hash={digest!r}")
PY
}

# Two resource templates whose document is still empty; the second name ends in a blank, its file does not. An
# older database still has the plain-password column; four staff rows wait for their hash, one has it already.
python3 - "$demo/Product.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executemany("INSERT INTO Templates (TemplateNumber, TemplateGroup, Name, FkTemplateMaster, Active, Blob) "
               "VALUES (?, 3, ?, NULL, 1, NULL)", [(1, "Confirmation"), (2, "Invoice ")])
db.execute("ALTER TABLE Personel ADD COLUMN Obsolete_Passwd varchar(10)")
db.executemany("INSERT INTO Personel (UserIDNumber, FirstName, Obsolete_Passwd, PasswordHash) VALUES (?,?,?,?)", [
    (1, "Kåre", "Blåbær", ""),
    (2, "Åsa", "ÅSA", ""),
    (3, "Liam", "O'Neil", ""),
    (4, "Søren", "geheim", ""),
    (5, "Ingrid", "kept", "6D1C3F4A0B2E5D7C8F9A1B3C5D7E9F0A2B4C6D8E0F1A3B5C7D9E1F3A5B7C9D1E"),
])
db.commit()
PY

mkdir "$demo/Templates"
printf '{\\rtf1\\ansi Dear guest, we confirm your booking.\\par }\n' > "$demo/Templates/Confirmation.rtf"
printf '{\\rtf1\\ansi Invoice\\par }\n' > "$demo/Templates/Invoice.rtf"

export KALVERO_CONFIG="$demo/kalvero.conf" KALVERO_REGISTRY="$demo/registry"
echo "Demo product folder: $demo"
echo
echo "Templates before Formloader:"
show_templates
set +e
(cd "$demo" && ./Formloader)
loader=$?
set -e
echo "Formloader exit code: $loader"
echo "Templates after Formloader:"
show_templates
echo
echo "Staff before Keymender:"
show
set +e
(cd "$demo" && ./Keymender)
code=$?
set -e
echo "Keymender exit code: $code"
echo "Staff after Keymender:"
show
python3 - "$demo/Product.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
n = db.execute("SELECT COUNT(*) FROM Personel WHERE UserIDNumber BETWEEN 1 AND 4 AND PasswordHash <> ''").fetchone()[0]
print(f"Rows hashed: {n} of 4 waiting")
PY

# ---- Formsmith ------------------------------------------------------------------------------------------
# Formsmith stores the report layouts (".RTM") beside it as template rows, for each name that has a section in
# "Formsmith.ini" and is not stored yet. The demo writes two small layouts of its own (one in the binary, one
# in the text form), the settings file and the driver's marker file; the system sign-in uses the rows that
# make-product-db added (the rows get the country of the CountryCode setting, 45). Then it runs Formsmith and
# shows the rows.
cmake --build build -j "$(nproc)" --target formsmith
cp build/programs/formsmith/Formsmith "$demo/"
: > "$demo/dbexpsda40.dll"
printf '[RegistrationCard]\r\nTemplateGroup=1\r\nUserCreated=1\r\nTemplateType=4\r\nHotelNumber=1\r\n[NameTag]\r\n' \
  > "$demo/Formsmith.ini"
python3 - "$demo" <<'PY'
import sys
demo = sys.argv[1]
def short(text):
    return bytes([len(text)]) + text.encode()
# The report with one label whose text event names one of Formsmith's handlers.
binary = (b"TPF0" + short("TppReport") + short("ppReport") + short("Units") + b"\x07" + short("utMM") + b"\x00"
          + short("TppLabel") + short("ppLabel1") + short("OnGetText") + b"\x07" + short("ppLabel1GetText")
          + b"\x00\x00\x00")
open(f"{demo}/RegistrationCard.RTM", "wb").write(binary)
open(f"{demo}/NameTag.RTM", "wb").write(b"object ppReport: TppReport\r\n  Units = utMM\r\n"
                                         b"  object ppLabel1: TppLabel\r\n    Caption = 'Name'\r\n  end\r\nend\r\n")
PY
set +e
(cd "$demo" && KALVERO_NONINTERACTIVE=1 ./Formsmith)
fscode=$?
set -e
echo "Formsmith exit code: $fscode"
echo "Stored templates:"
python3 - "$demo" <<'PY'
import sqlite3, sys
demo = sys.argv[1]
db = sqlite3.connect(f"{demo}/Product.db")
for row in db.execute("SELECT TemplateNumber, Name, TemplateGroup, TemplateType, UserCreated, HotelNumber,"
                      " CountryNumber, length(Blob), Blob FROM Templates WHERE Name IN ('RegistrationCard', 'NameTag')"
                      " ORDER BY TemplateNumber"):
    number, name, group, kind, user, hotel, country, size, blob = row
    same = blob == open(f"{demo}/{name}.RTM", "rb").read()
    print(f"  {number:>3}  {name:<17} group={group} type={kind} user={user} hotel={hotel} country={country}"
          f" bytes={size} same-as-file={same}")
PY
if [ "$code" -eq 0 ]; then code=$fscode; fi
# ---- end of Formsmith ------------------------------------------------------------------------------------

if [ "$loader" -ne 0 ]; then exit "$loader"; fi
exit "$code"
