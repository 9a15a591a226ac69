#pragma once

// The local vault: the box "DIDOreze" and the protected credential store.
class DatabaseService {
public:
    DatabaseService() = default;

    // Opens the box.
    void initDatabase() {}
};
