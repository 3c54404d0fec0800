#pragma once

#include <string>
#include <string_view>

/// The addresses of the game's web pages, in the language in force where a page has several.
namespace bramfin::WebAddress {

/// The address of a path, which starts with a slash, on the services' host.
std::string of(std::string_view path);

std::string getHelpPageUrl();
std::string getCommerceNoticeUrl();
std::string getSupportPageUrl();

/// The game's front page, which shared texts link to.
std::string getProductPageUrl();

/// The short address that shared texts end with.
std::string getShareUrl();

/// Where the game is updated and reviewed; a query, without its "?", is put before the page's anchor.
std::string getStorePageUrl(std::string_view query = {});

} // namespace bramfin::WebAddress
