// Engine-internal access to the store's SQLite database, for service providers that keep their own
// tables in the same file. Not for game code.
#pragma once
#include <functional>

struct sqlite3;

namespace engine {

sqlite3* StoreDatabase();                                   // the open store database, null on the memory backend
void OnStoreOpened(std::function<void(sqlite3*)> listener); // called after each store file is opened (tables, reload)
void OnStoreClosing(std::function<void(sqlite3*)> listener);// called before the store file closes (final writes)

}  // namespace engine
