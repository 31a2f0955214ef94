#pragma once
// The SQL monitor "SQL MONİTÖR": what the program's connections do on the firm-year database while
// it runs (connections, transactions, statements with their durations, kind and table), read from
// the server's monitoring tables in a read transaction of its own.
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace fb {
class Database;
class Transaction;
} // namespace fb

// One report taken apart: what a list row shows.
struct TSorguRaporu {
    QString Uygulama, Islem, SorguTipi, TabloAdi, VeriSonuc;
    qint64 Sure = 0; // milliseconds
};
TSorguRaporu SorguRaporunuCoz(const QString& Metin);

class TSorguMonitoru_Sanal : public QWidget {
public:
    explicit TSorguMonitoru_Sanal(fb::Database* Db, QWidget* parent = nullptr);
    ~TSorguMonitoru_Sanal() override;

    static constexpr const char* EkranAdi = "TSorguMonitoru_Sanal";

    // The trace set's bits, one a trace check box.
    enum TIzleme {
        izPrepare = 1,
        izExecute = 2,
        izFetch = 4,
        izConnect = 8,
        izTransaction = 16,
        izService = 32,
        izMisc = 64
    };

    bool KayitGeldi = false, listeupdate = false, EndUpdate = false, Dolduruluyor = false;

    void Baslat();
    void Durdur();
    void Temizle();
    bool Calisiyor() const;
    // One report as the monitor delivers it: appended as a row unless a filter drops it.
    void RaporIsle(const QString& Metin, const QDateTime& Zaman);
    // The timer's step: ends an open batch, then empties the list when that was asked for.
    void ZamanlayiciAdimi();
    // Reads the monitoring tables afresh (a new read transaction) and reports what changed since
    // the last reading, by the trace set.
    void Yenile();
    int IzlemeKumesi() const { return fIzleme; }
    void IzlemeKumesiniKur();
    void SatirVerisiniKopyala();
    // "Excel'e Gönder": the list's rows into the file the user picks.
    void ExcelGonder();
    // The list's rows into the file, in the format its extension names (xlsx/xls, txt, html, xml);
    // any other extension is told and writes nothing.
    bool DisaAktar(const QString& DosyaAdi);

    QStandardItemModel* Liste() const { return fListe; }
    QTableView* Grid() const { return fGrid; }
    QLabel* AltBilgi() const { return fAltBilgi; }
    QPlainTextEdit* Ayrinti() const { return fAyrinti; }
    QCheckBox* Kutu(const QString& Ad) const;

private:
    void AltBilgiyiYaz();

    fb::Database* fDb;
    std::unique_ptr<fb::Transaction> fOkuma;
    QStandardItemModel* fListe;
    QTableView* fGrid;
    QLabel* fAltBilgi;
    QPlainTextEdit* fAyrinti;
    QPushButton *fBaslat, *fDurdur;
    QTimer* fZamanlayici;
    int fIzleme = 0;
    bool fTemizlenecek = false;
    qint64 fToplamSure = 0;
    // What the last reading saw: connections, transactions, and statements with their start.
    QHash<qint64, QString> fBaglantilar;
    QSet<qint64> fIslemler;
    QHash<qint64, QString> fSorgular;
    bool fIlkOkuma = true;
};

// The monitor's one instance, created on first use over the firm-year database; nullptr (and a
// message) for a user without the right to the screen.
TSorguMonitoru_Sanal* SorguMonitoru_SanalOrnegi(fb::Database* Db);
