#!/usr/bin/env bash
# The main job on the embedded default database: builds Keymender, makes a demo product folder with a SQLite
# product database and a few staff rows that still hold plain passwords, runs Keymender on it and shows what
# changed. Safe to run again: the demo folder (out/demo) is made anew each time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# The same build folder and flags as scripts/test.sh, so that neither rebuilds what the other built.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVERO_WERROR=ON >/dev/null
cmake --build build -j "$(nproc)" --target keymender make-product-db

demo="$PWD/out/demo"
rm -rf "$demo"
mkdir -p "$demo"
cp build/programs/keymender/Keymender "$demo/"
build/tools/make-product-db "$demo/Product.db" >/dev/null
printf '[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\nDatabaseName=Product.db\r\nUserName=kalvero\r\n' \
  > "$demo/UserId.Sys"
printf '[Installation]\n' > "$demo/kalvero.conf"

show() {
  python3 - "$demo/Product.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for number, name, plain, digest in db.execute(
        "SELECT UserIDNumber, FirstName, Obsolete_Passwd, PasswordHash FROM Personel ORDER BY UserIDNumber"):
    print(f"  {number:>3}  {name:<8} plain={plain!r:<14} hash={digest!r}")
PY
}

# An older database still has the plain-password column; four rows wait for their hash, one has it already.
python3 - "$demo/Product.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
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

echo "Demo product folder: $demo"
echo "Before:"
show
set +e
(cd "$demo" && KALVERO_CONFIG="$demo/kalvero.conf" KALVERO_REGISTRY="$demo/registry" ./Keymender)
code=$?
set -e
echo "Keymender exit code: $code"
echo "After:"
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
# in the text form), the settings file, the driver's marker file and the rows the system sign-in reads (a
# hotel in country 45, its department, the system user), runs Formsmith and shows the stored rows.
cmake --build build -j "$(nproc)" --target formsmith
cp build/programs/formsmith/Formsmith "$demo/"
: > "$demo/dbexpsda40.dll"
printf '[RegistrationCard]\r\nTemplateGroup=1\r\nUserCreated=1\r\nTemplateType=4\r\nHotelNumber=1\r\n[NameTag]\r\n' \
  > "$demo/Formsmith.ini"
python3 - "$demo" <<'PY'
import sqlite3, sys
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
db = sqlite3.connect(f"{demo}/Product.db")
db.execute("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LocalHotel, LASTNAME, FIRSTNAME,"
           " CountryNumber, MARKASDELETED) VALUES (100, 7, 1, 1, 'Demo Hotel', '', 45, 0)")
db.execute("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, Autocharge, MarkAsDeleted)"
           " VALUES (1, 'A', 'Reception', 1, 1, 0)")
db.execute("INSERT INTO Personel (UserIDNumber, UserIDCode, PasswordHash, UserTypeNumber, UserGroup, ActivePerson,"
           " MarkAsDeleted, FirstName, LastName, LanguageIDPrefered, PasswordExpireAfter) VALUES (100, 'SYSTEM',"
           " '1B7129ACC64F3067CDD9E9FB739B23E0A1C2930CE695DEB151529B0A568FD9B5', 2, 2, 1, 0, 'System', 'User', 9, 0)")
db.execute("INSERT INTO PersonelDepartmentsXtab (FK_Department, UserIDNumber) VALUES (1, 100)")
db.executemany("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES (?, ?)",
               [("CountryCode", "45"), ("CentralBookingType", "0")])
db.execute("INSERT INTO System (Number, SystemDate) VALUES (1, '20180612')")
db.commit()
PY
set +e
(cd "$demo" && KALVERO_CONFIG="$demo/kalvero.conf" KALVERO_REGISTRY="$demo/registry" KALVERO_NONINTERACTIVE=1 ./Formsmith)
fscode=$?
set -e
echo "Formsmith exit code: $fscode"
echo "Stored templates:"
python3 - "$demo" <<'PY'
import sqlite3, sys
demo = sys.argv[1]
db = sqlite3.connect(f"{demo}/Product.db")
for row in db.execute("SELECT TemplateNumber, Name, TemplateGroup, TemplateType, UserCreated, HotelNumber,"
                      " CountryNumber, length(Blob), Blob FROM Templates ORDER BY TemplateNumber"):
    number, name, group, kind, user, hotel, country, size, blob = row
    same = blob == open(f"{demo}/{name}.RTM", "rb").read()
    print(f"  {number:>3}  {name:<17} group={group} type={kind} user={user} hotel={hotel} country={country}"
          f" bytes={size} same-as-file={same}")
PY
if [ "$code" -eq 0 ]; then code=$fscode; fi
# ---- end of Formsmith ------------------------------------------------------------------------------------

exit "$code"
