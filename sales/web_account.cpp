/*
 * Holds the fixed table of nine hosting providers and applies the chosen one to the game state.
 * providerAt turns an optional list position into a provider, or into null when the position is
 * missing or out of range. providerDescription then falls back to kNoProviderDescription, and
 * signUpForWeb leaves the state untouched, though it still thanks the player. The table is a
 * function-local static built on first use and returned by reference, so the span from
 * webProviders stays valid for the whole program.
 */
#include "sales/web_account.h"

#include <array>

namespace quarnel {

namespace {

// Spliced into Happyman's description, where it is first made a std::string so that + can join it
// to the text literals.
constexpr std::string_view kHappymanAddress = "www.happyman.zv";

const std::array<WebProvider, 9>& providers() {
    // Each row gives, in order, the list text, SSL, CGI, space in MB, daily visitors of a new
    // site, the amount added to the monthly costs, and the description. For example, the MoneyMan
    // row gives SSL and CGI, 20 MB, 25 visitors and 39 a month. Only the first three rows cost
    // nothing.
    static const std::array<WebProvider, 9> list = {{
        {"Geolands - Local providers for quick loading!", false, false, 15, 25, 0,
         "Description: Geolands has been given two awards for outstanding web service. We provide free web "
         "space that includes "
         "15 MB of web space, unlimited directories, EXE file support, plus dozens of affiliates that are "
         "interested in paying YOU! "
         "Start now... Press the OK button to sign up for the award-winning service called Geolands. Cost: "
         "FREE"},
        {"Happyman - Your #1 source for web hosting!", false, true, 20, 25, 0,
         "Description: Happyman has been making people glad for over 10 years. " +
             std::string(kHappymanAddress) +
             " started out as a personal domain name "
             "and now is regarded as one of the best web site hosting services in Zevuvuva Veva. It includes "
             "20 MB storage, FREE banner rotation system, "
             "and CGI/EXE file support. Sign up, press OK, and get Happyman. Cost: FREE"},
        {"SecureWH - Your ONLY free service that includes a SSL!", true, false, 15, 25, 0,
         "Description: SecureWH (Secure Web Hosting) is the only free web hosting service that allows you to "
         "have "
         "\"secure\" pages. "
         "SecureWH is so popular, it even has a web ring devoted to it! Features include: 15 MB storage, SSL "
         "support, and we only display a small button "
         "on your page! Get secure connections now, press OK, and sign up for SecureWH. Cost: FREE"},
        {"SmallStart - Sub-domains for only $50 a month!", false, true, 30, 25, 50,
         "Description: Small businesses helping small businesses. For years, small businesses have relied on "
         "SmallStart to help their business prosper."
         "\"In our company, we trust our customers completely\""
         ", says Veltrom, founder. SmallStart includes: 30 MB storage, sub-domain, and CGI/EXE support, for "
         "$50 per "
         "year. Call 1-800-SmallBiz or press OK to sign up! Cost: $50"},
        {"MoneyMan - $39 includes an SSL plus 30 MB of web space!", true, true, 20, 25, 39,
         "Description: MoneyMan was created to help small to medium businesses get cash through their place "
         "on the web. Our server is equipped with "
         "a dual 560 mhz processors, and 256 MB of RAM. Our plan includes 20 MB storage, CGI/EXE support, "
         "SSL, plus a FREE banner rotation system only for $39. "
         "Get you biz busy! Press OK to get MoneyMan today! Cost: $39"},
        {"SmallDomains - Domain names, 20 MB web space, $99 per year!", false, false, 20, 50, 99,
         "Description: SmallDomains provides businesses with domain names at a cheap price. Imagine your own "
         "dot com address. All people have to do "
         "is type in your domain name and their there! No hassle, and increased hits! SmallDomains includes "
         "20 MB storage, domain name, and EXE support. All we do is display "
         "a small button at the bottom of your page. Press OK and get a dot com now! Cose $99"},
        {"BigStart - Domain name, 100 MB space, SSL, $399 per year!", true, true, 100, 100, 399,
         "Description: BigStart, the owners of SmallStart, have been providing million dollar oganizations "
         "with affordable web hosting plans. "
         "For $399 a year, you get: 100 MB space, SSL, CGI/EXE support, and a FREE banner rotation. Our "
         "services include dual 700 mHz processors, plus you get a "
         "unique IP address. Press OK, get BigStart. Your start to big business. Cost: $399"},
        {"Economy - Domain names, unlimited space, SSL, $599 per month!", true, true, 30000, 500, 599,
         "Description: Economy provides large businesses with web plans that suit your needs. Economy "
         "started "
         "out as a software company that was upset "
         "over the 20 MB, or 50 MB restrictions. "
         "\"...high priced restrictions. We provide decntly priced services without restrictions.\""
         " Our services include: "
         "Unlimited space, SSL, dot com, CGI/EXE support, plus banner rotation system. Click OK, get "
         "Economy. "
         "Cost: $599/mo."},
        {"RevenueSites - Domain name, 100 MB space, $159 per year!", true, true, 100, 200, 159,
         "Description: RevenueSites provides discounted domain names as advertisers pay for over 50% of your "
         "site. We give you easy site management software, "
         "and the leading site creation program - Web Sinch 3000. Our plan includes: 100 MB space, dot com, "
         "FREE banner rotation system, SSL, and CGI/EXE support. "
         "Make money off of your site, join RevenueSites. Press OK. Cost: $159"},
    }};
    // Returns the static itself, so the list texts and descriptions live as long as the program.
    return list;
}

// A missing position, a negative one or one of 9 or more gives null; for example, a list reset to
// -1 gives null.
const WebProvider* providerAt(std::optional<int> position) {
    const auto& list = providers();
    if (!position || *position < 0 || *position >= static_cast<int>(list.size())) return nullptr;
    return &list[*position];
}

}  // namespace

// The array converts to a span over all nine rows, which shares the static's lifetime.
std::span<const WebProvider> webProviders() {
    return providers();
}

// Called with the list's raw index, so a cleared selection (-1) shows the fallback text rather
// than a provider.
std::string providerDescription(std::optional<int> provider) {
    const WebProvider* chosen = providerAt(provider);
    return chosen ? chosen->description : kNoProviderDescription;
}

void signUpForWeb(GameState& state, Dialogs& dialogs, std::optional<int> provider) {
    // There is no check for an earlier account: the new one replaces its
    // features and space, and its price is charged beside the earlier ones.
    if (const WebProvider* chosen = providerAt(provider)) {
        // Every feature of the earlier account is overwritten, including the visitor count, which
        // restarts at the new provider's figure.
        state.webHasSSL = chosen->ssl;
        state.hasWebAccount = true;
        state.webHasCGI = chosen->cgi;
        state.webSpaceMB = chosen->spaceMB;
        state.siteVisitors = chosen->visitors;
        // This flag is what webProductsLists checks before it offers any page or demo.
        state.hasWebSpace = true;
        // A free plan leaves the monthly costs as they were, empty included.
        if (chosen->monthlyPrice != 0) state.monthlyCosts += chosen->monthlyPrice;
    }
    // Shown outside the check, so the thanks appear even when no provider was chosen.
    dialogs.message(kWebSpaceThanks);
}

}  // namespace quarnel
