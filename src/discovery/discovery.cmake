# Photo catalogs are SQLite databases.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
target_link_libraries(pelorix_discovery PUBLIC PkgConfig::SQLITE3)
