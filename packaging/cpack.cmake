# The packages, made by scripts/package from a Release build without tests
# (the layers linked into the programs):
#   Linux: two .deb, kelo-pos (the till) and kelo-server (the shop's server and
#          its service), and a portable .tar.gz with both programs;
#   Windows: a .zip and an installer (NSIS; docs/WINDOWS.md).
# The components are declared in packaging/CMakeLists.txt.
# The values reach the package tools as written here (backslashes, quotes and
# dollars of the Windows installer's commands included).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME kelo-pos)
set(CPACK_PACKAGE_VENDOR Kelo)
set(CPACK_PACKAGE_VERSION ${KELO_PROGRAM_VERSION})
set(CPACK_PACKAGE_CONTACT "${KELO_PACKAGE_MAINTAINER}")
# No package summary: each .deb's description starts with a summary of its own.
# No home page: the project has none to name yet.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "KELO POS")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL pos pos_system server server_system)
# What differs by generator (the archives leave the service out).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_generators.cmake)
if(WIN32)
    set(CPACK_GENERATOR ZIP NSIS)
else()
    set(CPACK_GENERATOR DEB TGZ)
endif()

# Debian: one package per group; dpkg-shlibdeps finds the libraries' packages.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_TILL_PACKAGE_NAME kelo-pos)
set(CPACK_DEBIAN_TILL_DESCRIPTION "point of sale for small and medium businesses in Ecuador
KELO POS takes and edits orders, invoices them, takes payments, issues credit
notes, balances the cash drawer and shows the sales statistics, against the
shop's server (package kelo-server).")
# Tokens and passwords go to the desktop's secret service.
set(CPACK_DEBIAN_TILL_PACKAGE_RECOMMENDS "gnome-keyring")

set(CPACK_DEBIAN_SHOP_PACKAGE_NAME kelo-server)
set(CPACK_DEBIAN_SHOP_DESCRIPTION "shop's server for the KELO POS tills
It keeps the shop's records in SQLite or PostgreSQL and serves the tills. It
runs as the service kelo-server, user kelo, with its data in /var/lib/kelo and
its configuration in /etc/kelo/server.conf.")
# Loaded as plugins, which dpkg-shlibdeps does not see: the SQLite driver, and
# fonts for the printed documents.
# adduser makes the user where systemd-sysusers is missing (postinst).
set(CPACK_DEBIAN_SHOP_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-dejavu-core, adduser")
set(CPACK_DEBIAN_SHOP_PACKAGE_SUGGESTS "libqt6sql6-psql, sqlite3, nginx")
set(CPACK_DEBIAN_SHOP_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/kelo-server/conffiles
    ${CMAKE_CURRENT_LIST_DIR}/debian/kelo-server/postinst
    ${CMAKE_CURRENT_LIST_DIR}/debian/kelo-server/prerm
    ${CMAKE_CURRENT_LIST_DIR}/debian/kelo-server/postrm)

# Windows: one installer with both programs and Qt beside them (the
# deployment in packaging/CMakeLists.txt); a Start menu entry for the program.
if(WIN32)
    set(CPACK_MONOLITHIC_INSTALL ON)
endif()
set(CPACK_PACKAGE_EXECUTABLES kelo-pos "KELO POS")
set(CPACK_NSIS_PACKAGE_NAME "KELO POS")
set(CPACK_NSIS_DISPLAY_NAME "KELO POS")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/icons/kelo-pos.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/icons/kelo-pos.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\kelo-pos.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN kelo-pos.exe)
set(CPACK_NSIS_CONTACT "${KELO_PACKAGE_MAINTAINER}")
# The account e-mails' kelo:// links open the program (a second start hands the
# link to the one already running). Written for all users, removed on uninstall.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
WriteRegStr HKLM 'Software\Classes\kelo' '' 'URL:KELO POS link'
WriteRegStr HKLM 'Software\Classes\kelo' 'URL Protocol' ''
WriteRegStr HKLM 'Software\Classes\kelo\DefaultIcon' '' '"$INSTDIR\bin\kelo-pos.exe",0'
WriteRegStr HKLM 'Software\Classes\kelo\shell\open\command' '' '"$INSTDIR\bin\kelo-pos.exe" "%1"'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
DeleteRegKey HKLM 'Software\Classes\kelo'
]=])

include(CPack)
cpack_add_component_group(till DISPLAY_NAME "KELO POS")
cpack_add_component_group(shop DISPLAY_NAME "KELO POS server")
cpack_add_component(pos DISPLAY_NAME "KELO POS" GROUP till REQUIRED)
cpack_add_component(pos_system DISPLAY_NAME "KELO POS for Debian" GROUP till)
cpack_add_component(server DISPLAY_NAME "Server" GROUP shop)
cpack_add_component(server_system DISPLAY_NAME "Server service" GROUP shop)
