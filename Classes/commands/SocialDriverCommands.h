// The driver's `open SCREEN [ARG]`: opens a registered screen by its class name, for the screens no menu
// reaches (the online my page, the guest list, the login screen in login mode 0).
#pragma once

#include "engine/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace driver
{
class Driver;
}

namespace open_screen
{

// Makes the screen from the command's arguments; null (with `error` set) when they do not fit.
using Factory = std::function<engine::Scene*(const std::vector<std::string>& args, std::string& error)>;

// Registers (or replaces) the screen `name`.
void add(const std::string& name, Factory factory);
std::vector<std::string> names();
// The screen `name` made from `args`; null with `error` set for an unknown name or unfitting arguments.
engine::Scene* make(const std::string& name, const std::vector<std::string>& args, std::string& error);

} // namespace open_screen

// `open`, with the online my page, the guest list and the login screen registered.
void registerSocialDriverCommands(driver::Driver& driver);
