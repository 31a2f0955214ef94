#pragma once
// Database events (POST_EVENT): queued on an attachment and delivered to the thread that made the
// alerter (the main thread) with the number of times each was posted.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace fb {

class Database;

class EventAlerter {
public:
    explicit EventAlerter(Database* db = nullptr);
    ~EventAlerter(); // unregisters
    EventAlerter(const EventAlerter&) = delete;
    EventAlerter& operator=(const EventAlerter&) = delete;

    Database* GetDatabase() const;
    void SetDatabase(Database* db); // unregisters first

    QStringList Events; // names, read by RegisterEvents

    void RegisterEvents();
    void UnRegisterEvents();
    bool Registered() const;

    // Called on the alerter's thread for every event posted since the last call (count ≥ 1).
    std::function<void(const QString& eventName, int eventCount)> OnEventAlert;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fb
