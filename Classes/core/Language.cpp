// Texts from the dictionary property list, the country from the host, the flag pictures.
#include "core/Language.h"

#include "engine/FileUtils.h"
#include "host/JniHelper.h"

#include <pugixml.hpp>

#include <array>
#include <cctype>
#include <cstring>

namespace
{
constexpr const char* kDictionaryFile = "language/zhs.plist";

constexpr std::array<const char*, 25> kFlagCountries{"JP", "CN", "TW", "HK", "AU", "US", "KP", "KR", "BR",
                                                     "DE", "CA", "MO", "TR", "SA", "FR", "IT", "IN", "MY",
                                                     "ES", "SG", "CH", "GB", "RU", "PH", "TH"};
} // namespace

std::string Language::getStringByKey(const char* key)
{
    if (key == nullptr)
        return "";
    // Read on every call: the dictionary is small and nothing is cached, so a replaced file is seen at once.
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(kDictionaryFile);
    if (text.empty())
        return "";
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size()))
        return "";
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict)
        dict = doc.child("dict");
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling())
    {
        if (std::strcmp(node.name(), "key") != 0 || std::strcmp(node.text().get(), key) != 0)
            continue;
        pugi::xml_node value = node.next_sibling();
        while (value && value.type() != pugi::node_element)
            value = value.next_sibling();
        if (value && std::strcmp(value.name(), "string") == 0)
            return value.text().get();
        return "";
    }
    return "";
}

std::string Language::getCountry()
{
    host::JniMethodInfo info;
    if (!host::JniHelper::getStaticMethodInfo(info, host::kActivityClass, "getCountry", "()Ljava/lang/String;"))
        return "JP";
    std::string country = host::JniHelper::callStaticStringMethod(info);
    // A host that answers nothing is treated like one without the method: the login needs a country.
    if (country.empty())
        return "JP";
    return country;
}

std::string Language::getCountryIcon(std::string code)
{
    for (const char* known : kFlagCountries)
    {
        if (code == known)
        {
            std::string lower = code;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return "Res/online/country/" + lower + ".png";
        }
    }
    return "Res/online/country/nocountry.png";
}
