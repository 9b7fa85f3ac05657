// Unit HotelSMX: the name, address, contact data, country and key figures of a hotel of the installation.
// With the central booking type cotMPMS they come from the hotel's row in the shared hotel list (or its
// per-hotel settings); otherwise the installation is one hotel and they come from the global settings.
#pragma once

#include <string>
#include <string_view>

namespace kalvero {

class THotelSMX {
public:
  THotelSMX() = delete;

  // Always from the shared hotel list; ARelaxed turns an empty name into all hotel names.
  static std::string HotelName(int AHotelNumber, bool ARelaxed);
  static std::string HotelNames(std::string_view ADelimiter);
  static std::string Address(int AHotelNumber);
  static std::string ZipCode(int AHotelNumber);
  static std::string City(int AHotelNumber);
  static std::string PhoneNumber(int AHotelNumber);
  static std::string CVRNumber(int AHotelNumber);
  static std::string EmailAddress(int AHotelNumber, bool ARelaxed);
  static std::string JournalNumber(int AHotelNumber);
  static int CountryNumber(int AHotelNumber);
  static std::string CountryCode(int AHotelNumber);
  static std::string CurrencyCode(int AHotelNumber);
  static bool GetNumberOfBeds(int AHotelNumber, int& ANumberOfBeds);
  static bool GetNumberOfConferenceRooms(int AHotelNumber, int& AValue);
  static bool GetNumberOfConferenceSquareMeters(int AHotelNumber, int& AValue);
  static bool GetNumberOfConferenceParticipants(int AHotelNumber, int& AValue);
  static bool GetNumberOfStars(int AHotelNumber, int& AValue);
  static int NumberOfBeds(int AHotelNumber);
  static int Currency();
};

} // namespace kalvero
