// User-visible texts by key, the device's country and the flag picture of a country.
#pragma once

#include <string>

class Language
{
public:
    // The text stored under the key in the dictionary file, empty when the key is missing.
    static std::string getStringByKey(const char* key);
    // The device's country code from the host, "JP" when the host gives none.
    static std::string getCountry();
    static std::string getCountryIcon(std::string code);
};
