#pragma once

#include <QList>
#include <QString>

#include <optional>

// Every key the app keeps on the device, in one table, and whose it is: the device's stay, the user's go when the user
// signs out and when someone else signs in. A key the app starts to keep is added here with its owner.
namespace StoreKeys {

enum class Owner { Device, User };
// Where a key lies: a setting of UserDefaults, a value Utils keeps for the run, a table of the local store (named by
// its model class), or an entry of the app's data or cache folder.
enum class Place { Setting, Value, Table, DataFolder, CacheFolder };

struct Key {
    Place place;
    // A setting's name that ends in "/" stands for every setting of that group.
    QString name;
    Owner owner;
    // How an entry of a folder is emptied, when it is the user's.
    void (*forget)() = nullptr;
};

const QList<Key> &all();
// Whose the key is; nothing when nobody said.
std::optional<Owner> ownerOf(Place place, const QString &name);
// Empties every key of the user's.
void forgetUser();

} // namespace StoreKeys
