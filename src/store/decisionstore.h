#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TUserDatabase;

// One picture of a "not a duplicate" decision: what the picture is (its content key) and where and how it
// was last seen, for the user to recognise it.
struct TDecidedPicture
{
    QString Key;
    int32_t Width = 0;
    int32_t Height = 0;
    QString Path;

    bool operator==(const TDecidedPicture&) const = default;
};

// The user said that no two of these pictures are duplicates of each other: a pair (a group's first file
// and one other member, or the two sides of the compare view) or a whole group.
struct TDecision
{
    int64_t Id = 0;
    int64_t Made = 0; // milliseconds since 1970-01-01 UTC
    std::vector<TDecidedPicture> Pictures;

    bool operator==(const TDecision&) const = default;
};

// The "not a duplicate" decisions in the user's database, in tables of their own. Nothing is created until
// a decision is written: reading where no database exists finds none and leaves the data folder untouched.
class TDecisionStore
{
public:
    explicit TDecisionStore(const QString& path);
    ~TDecisionStore();
    TDecisionStore(const TDecisionStore&) = delete;
    TDecisionStore& operator=(const TDecisionStore&) = delete;

    QString Path() const { return path; }
    QString Error() const { return error; }

    // The new decision's id, or none (Error()) when it could not be written. The pictures of one decision
    // are distinct by key; a later one of the same key is left out.
    std::optional<int64_t> Add(const std::vector<TDecidedPicture>& pictures, int64_t made);
    // Every decision, oldest first, the pictures in the order they were given.
    std::vector<TDecision> List();
    bool Remove(int64_t id);
    bool RemoveAll();
    // The path where each key's picture was seen now, for every decision that holds the key.
    bool NotePaths(const std::vector<std::pair<QString, QString>>& keyPaths);
    // Adds the decisions that are not held yet (the same pictures by key, in any order); how many it added,
    // or none on a write error.
    std::optional<int> Import(const std::vector<TDecision>& decisions);

private:
    // Opens the database when it is not open yet; without create, only a database that exists.
    bool Open(bool create);
    bool InsertDecision(const std::vector<TDecidedPicture>& pictures, int64_t made, int64_t& id);
    bool Fail();

    QString path;
    QString error;
    std::unique_ptr<TUserDatabase> database;
};
