// Unit DBIntKalvero: the interface through which a database state can be held without knowing its class.
// A state implements it with its own operations of the same names. There is no reference counting: the
// state belongs to its owner (the state pool), never to the holders of the interface.
#pragma once

#include "platform/rtl/StringList.h"
#include "platform/rtl/Types.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero {

class IDbConnection {
public:
  virtual void SetConnected(bool Value) = 0;
  virtual bool GetConnected() = 0;
  virtual void SetConnectString(std::string_view Value) = 0;
  virtual std::string GetConnectString() = 0;
  virtual void SetParams(const TStrings& Value) = 0;
  virtual TStringList GetParams() = 0;
  virtual TDateTime GetServerDateTime() = 0;
  virtual std::string GetTitle() const = 0;
  virtual void Cancel() = 0;
  virtual void Commit() = 0;
  virtual void Reconnect() = 0;
  virtual void RollBack() = 0;
  virtual void BeginTrans() = 0;
  virtual std::int64_t Execute(std::string_view SQL) = 0;
  virtual std::string GetDatabaseName() = 0;
  virtual std::string GetServerName() = 0;
  virtual bool InTransaction() = 0;
  virtual int TransactionCount() = 0;

protected:
  // Holders never free a state through the interface.
  ~IDbConnection() = default;
};

} // namespace kalvero
