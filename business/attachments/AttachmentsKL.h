// Unit AttachmentsKL: the captions of the attachment file groups (fixed texts).
#pragma once

#include "core/SystemTL.h"

#include <array>
#include <string_view>

namespace kalvero {

inline constexpr std::array<std::string_view, 9> TFileGroupStr{
    "None", "Confirmation", "File", "Fax", "Email", "Printed", "File-link", "Signature", "Mail Body",
};
static_assert(AllTextsSet(TFileGroupStr));

} // namespace kalvero
