#pragma once
// The workstation's address as the outside sees it, asked once per run from the maker's address echo
// page ("<web address>/ip.php") on a worker thread.
#include <QObject>
#include <QString>
#include <optional>

class QThread;

namespace DisIPSorgulama {

// The echo page's reply as it is to be shown: plain text, the first line only, cut to 64
// characters; nullopt when the request failed or the page did not answer with 200.
std::optional<QString> DisIPAdresiOku(const QString& WebAdresi);
QString YanitMetni(const QByteArray& Yanit);

} // namespace DisIPSorgulama

// Runs the request off the user-interface thread; Bitti is delivered on the thread that made it.
class TDisIPSorgulama : public QObject {
    Q_OBJECT
public:
    explicit TDisIPSorgulama(QObject* parent = nullptr);
    ~TDisIPSorgulama() override; // waits for a running request (bounded by its time-outs)
    void Baslat(const QString& WebAdresi);
    bool Calisiyor() const;

signals:
    void Bitti(bool Basarili, const QString& Metin);

private:
    QThread* fIsci = nullptr;
    bool fCalisiyor = false; // from the start until its answer is delivered
};
