# The user's database and the photo catalogs a scan reads are SQLite databases.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
target_link_libraries(pelorix_store PUBLIC PkgConfig::SQLITE3)
