// Unit TemplateTL: the values of the Templates columns TemplateGroup and TemplateType (stored as
// ordinals, so never reorder them) and the view types of the template pickers.
#pragma once

#include "core/SystemTL.h"

#include <cstdint>

namespace kalvero {

enum class TTemplateGroup : std::uint8_t {
  tgNone = 0,
  tgReport = 1,
  tg4OutputRule = 2,
  tgRes = 3,
  tgGroupRes = 4,
  tgSMSTemplate = 5,
  tgGiftCertificate = 6,
  tgBillSpec = 7,
  tgEconomyExport = 8,
  tgCourseCertificate = 9,
  tgAnalyticMISBudget = 10,
  tgCloseNullGap = 11,
  tgGDPRMailBody = 12,
};
inline constexpr std::size_t TTemplateGroupCount = 13;
using TTemplateGroupSet = TSet<TTemplateGroup, TTemplateGroupCount>;

// Types within tgReport.
enum class TTemplateTypeReport : std::uint8_t {
  ttrUnknown = 0,
  ttrProvisionExportExpedia = 1,
  ttrProvisionExportJacobTravel = 2,
  ttrProvisionExportGullivers = 3,
  ttrProvisionExportState = 4,
  ttrProvisionExportTouricoHolidays = 5,
  ttrProvisionExportStateHall = 6,
  rrtNamelistBill = 7,
  rrtAccountReceivableReminder = 8,
  rrtNameTag = 9,
  rrtRegistrationCard = 10,
  rrtRegistrationCardHall = 11,
  ttrProvisionExportSKI = 12,
};
inline constexpr std::size_t TTemplateTypeReportCount = 13;
using TTemplateTypeReportSet = TSet<TTemplateTypeReport, TTemplateTypeReportCount>;

// Types within tgGiftCertificate.
enum class TTemplateTypeGiftCertificate : std::uint8_t {
  ttgcUnknown = 0,
  ttgcGenerateId = 1,
  ttgcPrint = 2,
  ttgcPDF = 3
};
inline constexpr std::size_t TTemplateTypeGiftCertificateCount = 4;
using TTemplateTypeGiftCertificateSet = TSet<TTemplateTypeGiftCertificate, TTemplateTypeGiftCertificateCount>;

// Types within tgCourseCertificate.
enum class TTemplateTypeCourseCertificate : std::uint8_t {
  ttccUnknown = 0,
  ttccGenerateId = 1,
  ttccPrint = 2
};

enum class TSupportedTemplateViewType : std::uint8_t {
  sttAll = 0,
  sttBill = 1,
  sttKitchen = 2,
  sttReport = 3,
  sttGiftCertificate = 4,
  sttConfirmationLetter = 5,
  sttCourseCertificate = 6,
  sttCashier = 7,
};

// The provision exports among the report types.
inline constexpr TTemplateTypeReportSet ProvisionExportTemplateTypes{
    TTemplateTypeReport::ttrProvisionExportExpedia,
    TTemplateTypeReport::ttrProvisionExportJacobTravel,
    TTemplateTypeReport::ttrProvisionExportGullivers,
    TTemplateTypeReport::ttrProvisionExportState,
    TTemplateTypeReport::ttrProvisionExportTouricoHolidays,
    TTemplateTypeReport::ttrProvisionExportStateHall,
    TTemplateTypeReport::ttrProvisionExportSKI};

} // namespace kalvero
