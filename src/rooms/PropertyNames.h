#pragma once
// What a property name may be.
#include <optional>
#include <string>

// Why a name cannot go on the property list (nullopt: it can).
std::optional<std::string> propertyNameRefusal(const std::string& name);
