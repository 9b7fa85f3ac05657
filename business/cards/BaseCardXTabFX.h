// Unit BaseCardXTabFX: the abstract base of the card link tables (staff, customers, reservations, folios,
// gift tokens each have one): it finds the owner of a card string.
#pragma once

#include "business/cards/CardTL.h"
#include "data/DataComponents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

enum class TPrimaryKey : std::uint8_t { pkFirst, pkSecond };

struct TCardXTabPrimaryKey {
  int PrimaryKey1 = 0;
  int PrimaryKey2 = 0;
};
using TCardXTabPrimaryKeys = std::vector<TCardXTabPrimaryKey>;

// Whether one or two key columns identify the owner of a card.
enum class TCardXTabPrimaryKeySet : std::uint8_t { pksOne, pksTwo };

// The accessor of any card link table. The owner's key columns are the first two key columns of the
// query's table definition in definition order, unless the link table names them otherwise.
class TCardXTabAccess : public TTableAccess {
public:
  explicit TCardXTabAccess(TExtQuery* AOwner);

  void ChangePrimaryKeyNames(std::string_view APrimaryKeyFirst, std::string_view APrimaryKeySecond);
  int GetPrimaryKey(TPrimaryKey Ix) const;
  void SetPrimaryKey(TPrimaryKey Ix, int Value);
  const std::string& GetPrimaryKeyName(TPrimaryKey Ix) const;

  int GetFK_Card() const;
  void SetFK_Card(int Value);
  int GetLogNumberCreate() const;
  void SetLogNumberCreate(int Value);
  int GetLogNumberDelete() const;
  void SetLogNumberDelete(int Value);
  // The card type of the open row (its field "Type"); a select without it raises field-not-found.
  TCardType GetType() const;

protected:
  std::string FPrimaryKeyFirst;
  std::string FPrimaryKeySecond;
};

class TBaseCardXTabFX : public TExtQuery {
public:
  ~TBaseCardXTabFX() override;

  // Created on first use.
  TCardXTabAccess& Properties();

  // Empties the statement (the sort order stays); a link table searched by card string joins Card here.
  virtual void GenericSelectSQL(bool AValue);
  virtual TCardXTabPrimaryKeySet PrimaryKeySet() const = 0;
  virtual void OpenByPrimaryKey(TDataSet& AClientDataset) = 0;
  // Link tables that do not support it raise as an abstract operation.
  virtual void OpenByPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys);
  // The links of the card string (bound), in the client dataset.
  void OpenByCardString(std::string_view CardString);

  // The owner of the card string on a new TFX: its key value(s) and the card's type. -1, -1 and ctUnknown
  // when no link holds the card string.
  template <class TFX>
  static bool FindByCardString(std::string_view CardString, int& APrimaryKey1, int& APrimaryKey2,
                               TCardType& ACardType) {
    APrimaryKey1 = -1;
    APrimaryKey2 = -1;
    ACardType = TCardType::ctUnknown;
    TFX Q(nullptr);
    return Q.FindOpened(CardString, APrimaryKey1, APrimaryKey2, ACardType);
  }

protected:
  TBaseCardXTabFX(TComponent* AOwner, TDbState* AState, std::string_view AClassName)
      : TExtQuery(AOwner, AState, AClassName) {}
  // The accessor this link table uses (a table's own view of the common columns).
  virtual std::unique_ptr<TCardXTabAccess> CreateProperties();

private:
  bool FindOpened(std::string_view CardString, int& APrimaryKey1, int& APrimaryKey2, TCardType& ACardType);
  std::unique_ptr<TCardXTabAccess> FProperties;
};

} // namespace kalvero
