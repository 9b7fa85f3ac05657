/*
 * Pins how the framework's exceptions compose their messages and how they are caught. The
 * constructor takes names and text literally and drops the names when one is empty; CreateFmt runs
 * the joined text through the formatter and keeps the separators. The later tests throw the
 * classes and check which handler catches them.
 */
#include "core/SystemClassComponent.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

TEST(Exceptions, MessageIsClassDotProcColonText) {
  const EKalveroException e("TPoolMetaFactory", "Range",
                            "Range can be 0 or >1. For one instance use Singleton.");
  EXPECT_EQ(e.Message(), "TPoolMetaFactory.Range: Range can be 0 or >1. For one instance use Singleton.");
  EXPECT_STREQ(e.what(), e.Message().c_str());
  EXPECT_STREQ(e.ClassName(), "EKalveroException");
}

// One empty name is enough for the short form, and a subclass gets the same behaviour through the
// inherited constructor.
TEST(Exceptions, EmptyNameGivesTextAlone) {
  EXPECT_EQ(EKalveroException("", "Range", "text").Message(), "text");
  EXPECT_EQ(EKalveroException("TPoolMetaFactory", "", "text").Message(), "text");
  EXPECT_EQ(EKalveroException("", "", "text").Message(), "text");
  EXPECT_EQ(EKalveroException("", "", "").Message(), "");
  EXPECT_EQ(EBrokenConnectionException("", "Commit", "Connection lost").Message(), "Connection lost");
}

TEST(Exceptions, PercentInTextIsKept) {
  EXPECT_EQ(EKalveroException("TX", "Run", "100% done %s %d %").Message(), "TX.Run: 100% done %s %d %");
  EXPECT_EQ(EKalveroException("", "", "50%").Message(), "50%");
  // Names are values too.
  EXPECT_EQ(EKalveroException("T%s", "P%d", "m").Message(), "T%s.P%d: m");
}

// The letters beyond ASCII take several bytes in UTF-8; they must pass through Format unchanged.
TEST(Exceptions, NonAsciiTextIsKept) {
  EXPECT_EQ(EKalveroException("TKunde", "Gem", "Kåre Ærø").Message(), "TKunde.Gem: Kåre Ærø");
}

TEST(Exceptions, CreateFmtFormatsTheWholeText) {
  EXPECT_EQ(EKalveroException::CreateFmt("A", "B", "value %d", {5}).Message(), "A.B: value 5");
  EXPECT_EQ(
      EKalveroException::CreateFmt("THotelSetupTX", "CheckSettingKind",
                                   "SettingKind is not correct: Setting %s Expected %s Used %s",
                                   {"hsSystemDate", "skDate", "skString"})
          .Message(),
      "THotelSetupTX.CheckSettingKind: SettingKind is not correct: Setting hsSystemDate Expected skDate Used "
      "skString");
}

// The empty names are simply joined in, so only their separators remain: "." and ": " followed by
// "n=%d" give ".: n=7".
TEST(Exceptions, CreateFmtHasNoShortForm) {
  EXPECT_EQ(EKalveroException::CreateFmt("", "", "n=%d", {7}).Message(), ".: n=7");
  EXPECT_EQ(EKalveroException::CreateFmt("A", "", "x", {}).Message(), "A.: x");
}

TEST(Exceptions, CreateFmtFormatsTheNamesToo) {
  // The class and procedure names go through the format with the text, so a "%%" in a name becomes "%".
  EXPECT_EQ(EKalveroException::CreateFmt("T100%%", "P", "%s", {"x"}).Message(), "T100%.P: x");
}

TEST(Exceptions, CreateFmtMismatchRaisesEConvertError) {
  // A text cannot fill "%d"; the next line has two placeholders and only one argument.
  EXPECT_THROW(EKalveroException::CreateFmt("A", "B", "%d", {"text"}), EConvertError);
  EXPECT_THROW(EKalveroException::CreateFmt("A", "B", "%s %s", {"one"}), EConvertError);
}

TEST(Exceptions, SubclassesMatchBaseHandler) {
  bool caught = false;
  try {
    throw EBrokenConnectionException("TPSQLConnection", "Commit", "dead");
  } catch (const EKalveroException& e) {
    caught = true;
    EXPECT_EQ(e.Message(), "TPSQLConnection.Commit: dead");
    // Caught by reference, the object keeps its own class, so the override answers and not the
    // base.
    EXPECT_STREQ(e.ClassName(), "EBrokenConnectionException");
  }
  EXPECT_TRUE(caught);

  try {
    // A throw expression uses the static type of its operand. If the subclass had no CreateFmt of
    // its own, the inherited one would return an EKalveroException and the class would be lost.
    throw EDateChangedException::CreateFmt("TXState", "Get", "date %d", {20260210});
  } catch (const EBrokenConnectionException&) {
    FAIL() << "EDateChangedException is no EBrokenConnectionException";
  } catch (const EKalveroException& e) {
    EXPECT_EQ(e.Message(), "TXState.Get: date 20260210");
    EXPECT_STREQ(e.ClassName(), "EDateChangedException");
  }

  // A handler for the connection loss first, then the general one.
  try {
    // Handlers are tried in order, so the one for the subclass must stand before the one for its
    // base.
    throw EBrokenConnectionException::CreateFmt("T", "P", "%s", {"x"});
  } catch (const EBrokenConnectionException& e) {
    EXPECT_EQ(e.Message(), "T.P: x");
  } catch (const EKalveroException&) {
    FAIL() << "the specific handler comes first";
  }
}

TEST(Exceptions, IsAPlatformException) {
  try {
    throw EKalveroException("A", "B", "C");
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "A.B: C");
    // No help context is passed along, so it stays 0.
    EXPECT_EQ(e.HelpContext(), 0);
  }
}

} // namespace
} // namespace kalvero
