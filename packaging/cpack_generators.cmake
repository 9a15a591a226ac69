# Read by cpack once per generator (CPACK_PROJECT_CONFIG_FILE). The archives
# are one portable folder with both programs; the service's files (the unit,
# /etc/kelo) belong to the Debian package only.
if(CPACK_GENERATOR MATCHES "^(TGZ|ZIP)$")
    set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
    set(CPACK_COMPONENTS_ALL pos server)
    # One folder, kelo-pos-<version>-<system>, rather than bin/, lib/ and
    # share/ spilled where the archive is unpacked.
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
# The installers' and archives' summary; each .deb has its own (cpack.cmake).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
        "Point of sale for small and medium businesses in Ecuador")
endif()
