// Internal to the service providers: their tables in the store's file, and small settings helpers.
#pragma once
#include <string>

struct sqlite3;

namespace engine::services_detail {

// The store's database with the providers' tables created, or null on the memory store.
sqlite3* Database();
std::string Now();                                      // local time, "yyyy-MM-dd HH:mm:ss"
std::string Choice(const std::string& key, const std::string& fallback,
                   std::initializer_list<const char*> allowed);   // a setting among `allowed`, else (logged once) the fallback

}  // namespace engine::services_detail
