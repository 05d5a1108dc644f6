// The keyring module itself: qtkeychain's jobs behind the two entry points.

#include "catalogue/keyring_module.h"

#include <QObject>
#include <QtGlobal>

#include <qt6keychain/keychain.h>

namespace {

// Prepares a job without starting it, so that the write entry point can still give it its text.
// answer turns a job that succeeded into the string that done receives.
template <typename JobType>
JobType* StartedJob(JobType* job, const QString& key, QObject* receiver, cap::KeyringDone done,
                    std::function<QString(JobType*)> answer) {
    job->setKey(key);
    job->setAutoDelete(true);
    // Never the plain-text QSettings store that qtkeychain can fall back on.
    job->setInsecureFallback(false);
    // The receiver is the connection's context object, so disconnecting the job from it drops this
    // callback, and done with it.
    QObject::connect(job, &QKeychain::Job::finished, receiver,
                     [done = std::move(done), answer = std::move(answer)](QKeychain::Job* j) {
                         const bool ok = j->error() == QKeychain::NoError;
                         // answer is asked only after success; a failed job passes on its error
                         // text instead.
                         done(ok, ok ? answer(static_cast<JobType*>(j)) : j->errorString());
                     });
    return job;
}

} // namespace

extern "C" Q_DECL_EXPORT QObject* CapcalcReadKeyring(const QString& service, const QString& key,
                                                     QObject* receiver, cap::KeyringDone done) {
    // The job type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    auto* job = StartedJob<QKeychain::ReadPasswordJob>(
        new QKeychain::ReadPasswordJob(service), key, receiver, std::move(done),
        [](QKeychain::ReadPasswordJob* j) { return j->textData(); });
    job->start();
    return job;
}

extern "C" Q_DECL_EXPORT QObject* CapcalcWriteKeyring(const QString& service, const QString& key,
                                                      const QString& text, QObject* receiver,
                                                      cap::KeyringDone done) {
    // A write has nothing to read back: success reaches done as true with an empty text.
    auto* job = StartedJob<QKeychain::WritePasswordJob>(
        new QKeychain::WritePasswordJob(service), key, receiver, std::move(done),
        [](QKeychain::WritePasswordJob*) { return QString(); });
    // The text has to be in the job before it starts.
    job->setTextData(text);
    job->start();
    return job;
}
