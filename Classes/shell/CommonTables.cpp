/*
 * Takes the three links from macros, so a build can set its own.
 */
#include "shell/CommonTables.h"

namespace CommonTables {

const std::string_view PrivacyPolicyLink = PIPWICK_PRIVACY_LINK;
const std::string_view TermsOfUseLink = PIPWICK_TERMS_LINK;
const std::string_view SocialPageLink = PIPWICK_SOCIAL_LINK;

}  // namespace CommonTables
