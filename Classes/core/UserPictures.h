// Where pictures named by the servers are kept on the device: one folder of their own in the writable
// directory, and only plain file names inside it, so that no name can reach the database, the settings
// or the screen capture.
#pragma once

#include <string>

class UserPictures
{
public:
    // Letters, digits, ".", "_" and "-", not starting with ".", 1 to 255 bytes.
    static bool isPlainFileName(const std::string& name);
    // The writable directory followed by "pictures/".
    static std::string directory();
    // The folder followed by the name; empty when the name is not plain.
    static std::string pathOf(const std::string& name);
};
