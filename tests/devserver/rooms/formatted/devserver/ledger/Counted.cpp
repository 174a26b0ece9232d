// The ledger binds its values as the world does.
int counted(const QString &account, int kind) {
    return world
        .text(QStringLiteral("SELECT count(*) FROM counted_kind WHERE account = ? AND kind = ") + QString::number(kind),
              {account})
        .toInt();
}
