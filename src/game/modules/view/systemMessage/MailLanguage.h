// The wording of each mail type, one template a type ("MSG_101"), with "{0}", "{1}", ... for the mail's
// values. Types 202 and 1101 have none; type 1000 is its first value as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace dugout {

struct Mail;

struct MailLanguage {
    // The template of a type, by type or by its name; null for a type without one.
    static const std::string* get(int type);
    static const std::string* get(std::string_view name);
    // Reads every template from the language table; run once the table has loaded.
    static void init();

    // A mail's text: its type's template with its values put in; empty without a template.
    static std::string text(const Mail& mail);
    // A mail's time as the list writes it: "2014/5/20  9:5".
    static std::string time(std::int64_t millis);
};

}  // namespace dugout
