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
exit "$code"
