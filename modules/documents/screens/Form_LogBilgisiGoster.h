#pragma once
// The "Kayıt Geçmişi" window of a document screen: who stored, changed, deleted, printed or copied
// the document and when, newest first, in a read-only list. One window for the whole session.
#include "modules/common/LogYazici.h"
#include "modules/documents/screens/ModalPencere.h"

#include <vector>

class QPushButton;
class TcxGridColumn;
class TcxGridTableView;

namespace fb {
class Database;
}

namespace OrtakIslemler {

class TLogBilgisiGoster_Sanal : public TModalPencere {
    Q_OBJECT
public:
    explicit TLogBilgisiGoster_Sanal(QWidget* parent = nullptr);
    ~TLogBilgisiGoster_Sanal() override;

    // Reads the document's history rows from Db and shows them modally; the result is false.
    bool Execute(fb::Database& Db, int IslemID);
    // The same on the open main database.
    bool Execute(int IslemID);
    // The history of a master record (a card kind and its code), shown the same way.
    bool KartGecmisi(fb::Database& Db, int BelgeTipi, const QString& Kod);
    // Puts the rows (newest first) into the list.
    void Doldur(const std::vector<TLogSatiri>& Satirlar);
    void TamamBasildi();

    int IslemIDacilan = 0;
    TcxGridTableView* grLog() const { return fGrid; }
    QPushButton* btnTamam() const { return fTamam; }

protected:
    bool Goster(const std::vector<TLogSatiri>& Satirlar);

private:
    TcxGridTableView* fGrid;
    QPushButton* fTamam;
};

// The session's one window, made on first use.
TLogBilgisiGoster_Sanal* LogBilgisiGoster_SanalOrnegi();

} // namespace OrtakIslemler
