#!/usr/bin/env python3
"""Writes the seed corpus of each libFuzzer target (*_fuzz.cpp) into <folder>/<target>/, the inputs the
fuzz runs start from: statements the system sends, layouts as the designer and the unit tests write them, the
suite's INI files, and the texts the string helpers take. The files are named by their content's hash, as
libFuzzer names the inputs it keeps, so writing again into a corpus that a run has grown adds nothing twice.

    python3 tests/fuzz/make-seeds.py corpus
    build-fuzz/fuzz/IniFiles_fuzz -max_total_time=600 corpus/IniFiles_fuzz
"""

import hashlib
import os
import sys

# T-SQL as the data layer, the business objects and the programs send it, with their origin tags.
STATEMENTS = [
    b"/*TTemplateFX.SelectForReservation*/ SELECT TemplateNumber, Name, Blob FROM Templates WITH (NOLOCK) "
    b"WHERE TemplateGroup = 3 AND FkTemplateMaster IS NULL AND Active >= 1 ORDER BY Name",
    b"/*TPSQLConnection.GetSPID*/SELECT @@spid",
    b"/*TPSQLConnection.TransactionCount*/SELECT @@trancount",
    b"/*TPSQLConnection.GetServerDateTime*/ SELECT getdate()",
    b"/*TPSQLConnection.SetExplicitDefaults*/SET LOCK_TIMEOUT 2000",
    b"BEGIN TRANSACTION\r\nSave Transaction sp1\r\nROLLBACK TRANSACTION sp1\r\nCOMMIT TRANSACTION",
    b"SELECT TOP 1 CustomerNumber, ISNULL(Name, '') AS Name, CONVERT(VARCHAR(10), Created, 120) "
    b"FROM Customer (NOLOCK) WHERE HotelNumber = 1 AND Name LIKE '[A-H]%' ORDER BY Name DESC",
    b"INSERT INTO Customer (Name, HotelNumber, Balance, Created, Active) VALUES "
    b"('\xc3\x85se Bl\xc3\xa5b\xc3\xa6r', 1, 12.5, '2020-01-05 10:30:00', 1)",
    b"INSERT INTO Templates (Name) VALUES ('Invoice')\r\nINSERT INTO Templates (Name) VALUES ('Reminder')\r\n"
    b"INSERT INTO Templates (Name) VALUES ('Receipt')",
    b"UPDATE Customer SET Balance = Balance + 2.25, Name = N'Hansen' WHERE CustomerNumber = 2",
    b"/*TPersonnelLogInfoFX.DeleteAll*/ DELETE Templates",
    b"DELETE FROM CustomerLink WHERE LinkType IN (1, 2, 3)",
    b"IF EXISTS (SELECT * FROM HotelSetup WHERE SearchKey = 'CountryCode' AND HotelNumber = 0)\r\n"
    b"  UPDATE HotelSetup SET KeyValue = '46' WHERE SearchKey = 'CountryCode'\r\n"
    b"ELSE\r\n  INSERT INTO HotelSetup VALUES ('CountryCode', 0, '46')",
    b"DECLARE @Next INT\r\nSELECT @Next = IdentityField + 1 FROM IdentityFields WITH (UPDLOCK) "
    b"WHERE DBTableName = 'CUSTOMERIDENTITY'\r\nUPDATE IdentityFields SET IdentityField = @Next, "
    b"ChangeDate = getdate() WHERE DBTableName = 'CUSTOMERIDENTITY'\r\nSELECT @Next",
    b"SELECT C.Name, L.LinkType, CASE WHEN C.Active = 1 THEN 'yes' ELSE 'no' END FROM Customer C "
    b"LEFT JOIN CustomerLink L ON L.CustomerNumber = C.CustomerNumber WHERE C.Created >= '20200101'",
    b"SELECT COUNT(*), MIN(Name), MAX(Balance), SUM(Balance) FROM Customer GROUP BY HotelNumber "
    b"HAVING COUNT(*) > 0",
    b"SELECT * FROM Customer WHERE Name = 'O''Brien' -- a comment\r\n/* and a block */",
    b"SELECT CAST(NULL AS IMAGE) BLOB, DATEADD(day, 1, getdate()), DATEDIFF(day, Created, getdate()) "
    b"FROM Customer",
    b"SELECT Name FROM Templates WHERE Name LIKE :P",
    b"EXEC getnextnumber 'CUSTOMERIDENTITY', -1, -1",
    b"SELECT MSP.spid, MSP.program_name, MSDB.name FROM master..sysprocesses AS MSP WITH (NOLOCK) "
    b"INNER JOIN master..sysdatabases AS MSDB ON MSP.dbid = MSDB.dbid AND MSDB.name = 'Kalvero' WHERE spid <> 51",
    b"SELECT Name FROM Customer WHERE CustomerNumber = (SELECT 1 + (SELECT MAX(HotelNumber) + (SELECT (SELECT "
    b"COUNT(*) FROM Customer) FROM Customer) FROM Customer))",
    b"CREATE TABLE #Pad (C char(5), V varchar(3))\r\nINSERT INTO #Pad VALUES ('ab', 'ab   ')\r\n"
    b"SELECT C + '|', ISNULL(C, 'x'), CAST(CAST(2.5 AS MONEY) AS varchar(9)) FROM #Pad",
]


def deep_and_long():
    """Statements of deep nesting and long lists, where a translator that recurses or rescans would fail or
    slow down: nested subqueries, parentheses, CASE, COALESCE and blocks; long chains, IN lists, VALUES rows
    and DECLARE lines."""
    n = 40
    yield b"SELECT " + b"(SELECT " * n + b"1" + b")" * n
    yield b"SELECT Name FROM Customer WHERE Balance = " + b"(" * 200 + b"1" + b")" * 200
    yield b"SELECT " + b" + ".join(b"Balance" if i % 3 else b"%d" % i for i in range(300)) + b" FROM Customer"
    yield b"SELECT 1" + b"".join(b" - (2" for _ in range(60)) + b")" * 60
    yield b"SELECT " + b"COALESCE(NULL, " * n + b"'x'" + b")" * n
    yield b"SELECT " + b"CASE WHEN 1 = 1 THEN " * n + b"1" + b" END" * n
    yield b"SELECT Name FROM Customer WHERE Name IN (" + b", ".join(b"'n%d'" % i for i in range(500)) + b")"
    yield b"SELECT Name FROM Customer WHERE CustomerNumber NOT IN (" + b",".join(b"%d" % i for i in range(800)) + b")"
    yield b"INSERT INTO Templates (Name, TemplateGroup) VALUES " + b", ".join(
        b"('t%d', %d)" % (i, i % 7) for i in range(200))
    yield b"\r\n".join(b"DECLARE @v%d INT = %d" % (i, i) for i in range(150)) + b"\r\nSELECT @v149"
    yield b"IF 1 = 1 BEGIN " * 30 + b"SELECT 1 " + b"END " * 30
    yield b"SELECT Name FROM Customer WHERE " + b" AND ".join(b"(Balance > %d OR Name LIKE 'a%d%%')" % (i, i)
                                                           for i in range(120))


def short(text):
    data = text.encode("latin-1") if isinstance(text, str) else text
    return bytes([len(data)]) + data


def binary_layout():
    """A report with a band, a label with a text event, a data field on a pipeline, a set, a collection, a
    binary property and a font style: the shapes a designed layout has, in the component's binary form."""
    out = b"TPF0" + short("TppReport") + short("ppReport")
    out += short("PrinterSetup.PaperHeight") + b"\x03" + (297).to_bytes(2, "little")
    out += short("Template.FileName") + b"\x06" + short("x.rtm")
    out += short("Units") + b"\x0b" + short("utMM") + short("") + b"\x00"
    out += short("TppDetailBand") + short("ppDetailBand1") + short("mmHeight") + b"\x03" + (1200).to_bytes(2, "little")
    out += short("Columns") + b"\x0e\x01" + short("Caption") + b"\x06" + short("A") + b"\x00\x00"
    out += b"\x00"
    out += short("TppLabel") + short("ppLabel1") + short("OnGetText") + b"\x07" + short("ppLabel1GetText")
    out += short("Glyph") + b"\x0a" + (3).to_bytes(4, "little") + b"\x00\x01\x02" + b"\x00\x00"
    out += short("TppDBText") + short("ppDBText1") + short("DataPipeline") + b"\x07" + short("ppDBProvisionPipeline")
    out += short("Font.Style") + b"\x01\x08\x00" + b"\x00\x00"
    out += b"\x00\x00"
    return out


LAYOUTS = [
    binary_layout(),
    b"TPF0" + short("TppReport") + short("ppReport") + short("Units") + b"\x07" + short("utMM") + b"\x00"
    + short("TppLabel") + short("ppLabel1") + short("OnGetText") + b"\x07" + short("ppLabel1GetText")
    + b"\x00\x00\x00",
    b"object ppReport: TppReport\r\n"
    b"  PrinterSetup.PaperName = 'A4 ('#228'r)' +\r\n    ' more'\r\n"
    b"  Units = [utMM, utInches]\r\n"
    b"  Template.Data = {0A0B\r\n 0C}\r\n"
    b"  Widths = (1 2.5 -3 1.5E10)\r\n"
    b"  object ppDetailBand1: TppDetailBand\r\n"
    b"    Columns = <\r\n      item\r\n        Caption = 'A'\r\n      end>\r\n"
    b"    object ppLabel2: TppLabel\r\n      OnGetText = ppLabel2GetText\r\n      Transparent = True\r\n    end\r\n"
    b"    object ppDBText1: TppDBText\r\n      DataPipeline = DBPipelineAccReceivable\r\n    end\r\n"
    b"  end\r\n"
    b"end\r\n",
    b"object ppReport: TppReport\r\n  Units = utMM\r\n"
    b"  object ppLabel1: TppLabel\r\n    Caption = 'Name'\r\n  end\r\nend\r\n",
    b"\xef\xbb\xbfinherited R: TppReport\nend\n",
    b"object R: TppReport\n  OnStartPage = Elsewhere\n  DataPipelineName = 'X'\nend\n",
]

INI_FILES = [
    b"[Database]\r\nDriver=SQLite\r\nServerName=localhost\r\nDatabaseName=Product.db\r\nUserName=kalvero\r\n",
    b"[Database]\nDriver=ODBC\nServerName=[dbserver\\KALVERO]\nDatabaseName=[Kalvero]\nUserName=kalvero_maint\n"
    b"PassWord=p[1];x}\nIntDatabaseName=KalveroInt\n\n[Online]\nServerName=web\nDatabaseName=KalveroOnline\n",
    b"[Installation]\nDefaultDbPassword=dflt\nSignedInUserDbPassword=user\nHostedServerNames=HOTEL1\\SQL, 10.0.0.7\n"
    b"TrustServerCertificate=yes\n",
    b"[RegistrationCard]\r\nTemplateGroup=1\r\nUserCreated=2\r\nTemplateType=4\r\nHotelNumber=-1\r\n\r\n"
    b"[NameTag]\r\n",
    b"\xef\xbb\xbf; a comment\n[Section]\nKey = \"quoted value\" \nkey=again\n=no name\nno equals sign\n"
    b"[section]\nEmpty=\n[ Blanks ]\n  Spaced Key  =  spaced value  \n[\xc3\x86bler]\n\xc3\x98l=\xc3\x85se\n",
]

CSV_TEXTS = [
    b",\"\x00Anne\nBo Berg\n\"quoted\"\n\nlast,with,commas",
    b";'\x01a;b\n'c'\n d \n",
    b"|\"\x00one|two\n\"three\"",
    b"1,2, 3,,4",
    b"'a','b''c',\"d\"",
    b"a;b;;c;",
    b"  12 , x7, 300 ,-4",
    b"\"Hansen, Bo\",\"\xc3\x85se\",plain",
]

ENCODING_TEXTS = [
    b"SGVsbG8gd29ybGQ=",
    b"QUJD",
    b"QQ==",
    b"Bl\xc3\xa5b\xc3\xa6r & gr\xc3\xb8d",
    b"name=Anne Berg&room=12?x=%20",
    b"\xe2\x82\xac[]{}~^|\\ \xc3\x84\xc3\x96\xc3\x9c",
    b"\x00\x01\xff\xfe",
]

# The first byte chooses the locale (da-DK, sv-SE, nb-NO, en-US, en-GB); the rest is what was typed.
SHORTHAND_ENTRIES = [
    b"\x00" + b"9",
    b"\x00" + b"0102",
    b"\x00" + b"010226",
    b"\x00" + b"01022026",
    b"\x00" + b"20260210",
    b"\x01" + b"2026-02-10",
    b"\x03" + b"02/10/2026",
    b"\x04" + b"10/02/26",
    b"\x00" + b"10-02-2026 12:30",
    b"\x00" + b"1230",
    b"\x02" + b"7.5",
    b"\x00" + b"26",
    b"\x00" + b"1.234,56",
    b"\x03" + b"1,234.56",
    b"\x00" + b"DKK 125,50",
    b"\x01" + b"12,50 EUR",
]

SEEDS = {
    "TsqlDialect_fuzz": STATEMENTS + list(deep_and_long()),
    "SqliteTsql_fuzz": STATEMENTS + list(deep_and_long()),
    "ReportTemplate_fuzz": LAYOUTS,
    "IniFiles_fuzz": INI_FILES,
    "StringCL_csv_fuzz": CSV_TEXTS,
    "StringCL_encoding_fuzz": ENCODING_TEXTS,
    "StringCL_shorthand_fuzz": SHORTHAND_ENTRIES,
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-seeds.py <corpus folder>")
    for target, inputs in SEEDS.items():
        folder = os.path.join(sys.argv[1], target)
        os.makedirs(folder, exist_ok=True)
        for data in inputs:
            with open(os.path.join(folder, hashlib.sha1(data).hexdigest()), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
