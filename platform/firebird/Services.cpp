#include "platform/firebird/Services.h"
#include "platform/firebird/Internal.h"
#include "platform/types/ScopeGuard.h"

namespace fb {

using namespace Firebird;

namespace {

api::Ref<IService> attach(const Services& s, api::Status& st) {
    api::Xpb spb(IXpbBuilder::SPB_ATTACH);
    if (!s.UserName.isEmpty()) spb.str(isc_spb_user_name, s.UserName.toUtf8());
    if (!s.Password.isEmpty()) spb.str(isc_spb_password, s.Password.toUtf8());
    const QString name = s.ServerName.isEmpty() ? QStringLiteral("service_mgr")
                                                : s.ServerName + QStringLiteral(":service_mgr");
    st.ctx(QStringLiteral("Sunucu hizmetlerine bağlanılamadı (%1)")
               .arg(s.ServerName.isEmpty() ? QStringLiteral("yerel") : s.ServerName));
    return api::Ref<IService>(
        api::provider()->attachServiceManager(&st, name.toUtf8().constData(), spb.length(), spb.buffer()));
}

void detach(api::Ref<IService>& svc) {
    try {
        api::Status st;
        svc->detach(&st); // releases on success
        svc.take();
    } catch (...) {
    }
}

// Reads the service's output to its end, line by line.
void drain(IService* svc, api::Status& st, const Services::LineHandler& onLine) {
    std::vector<unsigned char> buf(16384);
    const unsigned char items[] = {isc_info_svc_line};
    for (;;) {
        svc->query(&st, 0, nullptr, sizeof items, items, unsigned(buf.size()), buf.data());
        const unsigned char* p = buf.data();
        bool more = false;
        while (*p != isc_info_end) {
            const unsigned char tag = *p++;
            if (tag == isc_info_svc_line) {
                const int len = int(isc_portable_integer(p, 2));
                p += 2;
                if (len > 0) {
                    more = true;
                    if (onLine) onLine(QString::fromUtf8(reinterpret_cast<const char*>(p), len));
                }
                p += len;
            } else if (tag == isc_info_truncated || tag == isc_info_data_not_ready ||
                       tag == isc_info_svc_timeout) {
                more = true;
                break;
            } else {
                break;
            }
        }
        if (!more) return;
    }
}

// One properties action on a database: its mode clause, then the run to the end.
void properties(const Services& s, const QString& dbName, const QString& failure,
                const std::function<void(api::Xpb&)>& mode) {
    api::Status st;
    api::Ref<IService> svc = attach(s, st);
    TScopeGuard detached([&] { detach(svc); });
    api::Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_properties);
    spb.str(isc_spb_dbname, dbName.toUtf8());
    mode(spb);
    st.ctx(failure);
    svc->start(&st, spb.length(), spb.buffer());
    drain(svc.get(), st, {});
}

} // namespace

QString Services::ServerVersion() {
    api::Status st;
    api::Ref<IService> svc = attach(*this, st);
    const unsigned char items[] = {isc_info_svc_server_version};
    unsigned char buf[512] = {};
    st.ctx(QStringLiteral("Sunucu sürümü okunamadı"));
    TScopeGuard detached([&] { detach(svc); });
    svc->query(&st, 0, nullptr, sizeof items, items, sizeof buf, buf);
    QString v;
    if (buf[0] == isc_info_svc_server_version) {
        const int len = int(isc_portable_integer(buf + 1, 2));
        v = QString::fromUtf8(reinterpret_cast<const char*>(buf + 3), len);
    }
    return v;
}

void Services::Backup(const QString& dbName, const QString& backupFile, const LineHandler& onLine) {
    api::Status st;
    api::Ref<IService> svc = attach(*this, st);
    TScopeGuard detached([&] { detach(svc); });
    api::Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_backup);
    spb.str(isc_spb_dbname, dbName.toUtf8());
    spb.str(isc_spb_bkp_file, backupFile.toUtf8());
    spb.tag(isc_spb_verbose);
    st.ctx(QStringLiteral("Yedek alınamadı (%1)").arg(dbName));
    svc->start(&st, spb.length(), spb.buffer());
    drain(svc.get(), st, onLine);
}

void Services::Restore(const QString& backupFile, const QString& dbName, bool replace, int pageSize,
                       const LineHandler& onLine) {
    api::Status st;
    api::Ref<IService> svc = attach(*this, st);
    TScopeGuard detached([&] { detach(svc); });
    api::Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_restore);
    spb.str(isc_spb_bkp_file, backupFile.toUtf8());
    spb.str(isc_spb_dbname, dbName.toUtf8());
    spb.integer(isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
    if (pageSize > 0) spb.integer(isc_spb_res_page_size, pageSize);
    spb.tag(isc_spb_verbose);
    st.ctx(QStringLiteral("Yedek geri yüklenemedi (%1)").arg(backupFile));
    svc->start(&st, spb.length(), spb.buffer());
    drain(svc.get(), st, onLine);
}

void Services::Shutdown(const QString& dbName) {
    properties(*this, dbName,
               QStringLiteral("Veritabanı kapatılamadı; kullanan bağlantılar var mı? (%1)").arg(dbName),
               [](api::Xpb& spb) {
                   spb.str(isc_spb_prp_shutdown_mode, QByteArray(1, char(isc_spb_prp_sm_full)));
                   // No waiting: a database someone works on is refused at once.
                   spb.integer(isc_spb_prp_attachments_shutdown, 0);
               });
}

void Services::Online(const QString& dbName) {
    properties(
        *this, dbName, QStringLiteral("Veritabanı kullanıma açılamadı (%1)").arg(dbName),
        [](api::Xpb& spb) { spb.str(isc_spb_prp_online_mode, QByteArray(1, char(isc_spb_prp_sm_normal))); });
}

} // namespace fb
