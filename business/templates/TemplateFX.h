// Unit TemplateFX: the template store over the table Templates: the select builders of the template
// pickers and of the programs that load templates, blob transfer between rows, files and streams, look-ups
// on the open rows, the read-back of a new row's identity and the process-wide shared instances.
#pragma once

#include "business/access/TableAccess.h"
#include "business/templates/SMSTemplateTL.h"
#include "business/templates/TemplateTL.h"
#include "platform/rtl/Units.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace kalvero {

class TTemplateFX : public TBaseTemplatesFX {
public:
  explicit TTemplateFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseTemplatesFX(AOwner, AState, "TTemplateFX") {}
  static constexpr const char* StaticClassName() { return "TTemplateFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // --- select builders (the next open runs them)
  void SelectTemplateByGroup(TTemplateGroupSet ATemplateGroupSet);
  void SelectMaster();
  void SelectChild();
  void SelectActive(bool AOnlyActive);
  void SelectByTemplateTypeGiftCertificate(TTemplateTypeGiftCertificateSet ASet);
  void SelectByCourseCertificateType(TTemplateTypeCourseCertificate A);
  void SelectForReservation(int ATemplateNumber);
  void SelectForMailBody();
  void SelectLetterTemplates();
  void SelectForProvisionReport();
  void SelectConfirmationTemplatesForEditor();
  void SelectConfirmationTemplatesForEditor2();
  void SelectTemplateType(TSupportedTemplateViewType ATemplateType, bool WithEmptyBlob);
  void SelectType(TSupportedTemplateViewType ATemplateType);
  void SelectBlob();
  void SelectAutoSMSTemplates();

  // --- class operations
  static std::string TemplateGroupSetAsCSV(TTemplateGroupSet ATemplateGroupSet);
  static std::string GiftCertificvateTypeSetAsCSV(TTemplateTypeGiftCertificateSet ASet);
  // Saves the template's blob to AFileName; false (and no file) when there is no row or fewer than 2 bytes.
  static bool GetTemplate2(const std::string& AFileName, int ATemplateNumber);
  // The template of the product on a reservation line (rooms first, then conference lines).
  static bool GetTemplateAutomisedMail(int AReferenceNumber, int AGuestNumber, int& ATemplateNumber,
                                       int& AProductNumber, std::string& AProductName,
                                       std::string& AProductDescription);
  static TTemplateFX* SharedAll();
  static TTemplateFX* SharedCashier();
  static TTemplateFX* SharedConfirmation();
  static TTemplateFX* SharedMailBodies();
  static TTemplateFX* SharedSMS();
  // Frees the four unit-held shared instances (unit end).
  static void FreeShared() noexcept;

  // --- look-ups on the open rows (the client dataset when open, else the query)
  bool Find(int ATemplatePk);
  bool LocateByName(std::string_view AName);
  bool LocateByGroupAndType(TTemplateGroup AGroup, TTemplateTypeReport AType);
  bool LocateByCountry(int ATemplateMasterPk, int ACountryPk);
  bool LocateByPrinterTypeAndCountry(int APrinterTypeNumber, int ACountryNumber, int ALoginHotelNumber);

  // --- blob transfer
  // Fills the Blob of the row named AValue from the server when the open rows were read without blobs.
  void LoadBlob(std::string_view AValue);
  void GetStreamFromTemplate(std::ostream& AStream, int ATemplateNumber, TDbState* AState);
  void GetFileFromTemplate(const std::string& AFileName, int ATemplateNumber, TDbState* AState);
  void SetTemplate(const std::string& AFileName, int ATemplateNumber);
  void SetTemplateFromStream(std::istream* AStream, int ATemplateNumber);

protected:
  // A row inserted through the client carries its server key once the changes are applied.
  void ProviderAfterUpdateRecord(TUpdateContext& AContext) override;

private:
  bool LocateTarget(std::string_view AKeyFields, const Variant& AKeyValues, bool ACaseInsensitive = false);
  TTemplateFX* FTemplateBlobGetter = nullptr; // owned as a component, made on first LoadBlob
};

namespace TemplateFX {
void Finalization() noexcept;
} // namespace TemplateFX
extern const TUnit TemplateFXUnit;

} // namespace kalvero
