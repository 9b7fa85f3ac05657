#include "platform/sql/tsql/TsqlRunner.h"

namespace kalvero::sql {

void TsqlRunner::RunBatch(const TsqlBatch& ABatch, const TParamList& AParams, TExecResult& AOut) {
  Vars.clear();
  for (const TsqlNode& N : ABatch.Nodes) ExecNode(N, AParams, AOut);
}

Variant TsqlRunner::Scalar(const TsqlExpr& AExpr, const TParamList& AParams, std::string_view AStatement) {
  TExecResult R;
  RunSql(AExpr, AParams, R, AStatement);
  if (R.Result.Rows.empty() || R.Result.Rows[0].empty()) return Null();
  return R.Result.Rows[0][0];
}

void TsqlRunner::ExecStatement(const TsqlStatement& S, const TParamList& AParams, TExecResult& AOut) {
  switch (S.Action) {
  case TsqlAction::Sql:
    RunSql(S.Expr, AParams, AOut, S.Text);
    break;
  case TsqlAction::Nothing:
    break;
  case TsqlAction::LockTimeout:
    SetLockTimeout(S.Number, S.Text);
    break;
  case TsqlAction::BeginTran:
    BeginTran(S.Text);
    break;
  case TsqlAction::Commit:
    CommitTran(S.Text);
    break;
  case TsqlAction::Rollback:
    if (!InTran())
      throw EDatabaseError("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.", 3903, "25000",
                           RunnerBackend(), S.Text);
    RollbackTran(S.Text);
    break;
  case TsqlAction::Savepoint:
    Savepoint(S, false);
    break;
  case TsqlAction::RollbackToSavepoint:
    Savepoint(S, true);
    break;
  case TsqlAction::Declare:
    for (const TsqlVar& V : S.Vars) Vars[V.Var] = V.Value.Sql.empty() ? Null() : Scalar(V.Value, AParams, S.Text);
    break;
  case TsqlAction::SetVariable: {
    if (Vars.find(S.Name) == Vars.end())
      throw EDatabaseError("Must declare the scalar variable \"" + S.Name + "\".", 137, "42000", RunnerBackend(),
                           S.Text);
    Variant V = Scalar(S.Expr, AParams, S.Text);
    Vars[S.Name] = std::move(V);
    break;
  }
  case TsqlAction::ExecProc:
    ExecProc(S, AParams);
    break;
  }
}

void TsqlRunner::ExecNode(const TsqlNode& N, const TParamList& AParams, TExecResult& AOut) {
  switch (N.NodeKind) {
  case TsqlNode::Kind::Statement:
    ExecStatement(N.Stmt, AParams, AOut);
    break;
  case TsqlNode::Kind::If: {
    const Variant C = Scalar(N.Stmt.Expr, AParams, N.Stmt.Text);
    const bool True = C.Kind() == TVarKind::Integer   ? C.Get<std::int32_t>() != 0
                      : C.Kind() == TVarKind::Int64   ? C.Get<std::int64_t>() != 0
                      : C.Kind() == TVarKind::Boolean ? C.Get<bool>()
                                                      : false;
    if (True)
      ExecNode(N.Children[0], AParams, AOut);
    else if (N.Children.size() > 1)
      ExecNode(N.Children[1], AParams, AOut);
    break;
  }
  case TsqlNode::Kind::Block:
    for (const TsqlNode& C : N.Children) ExecNode(C, AParams, AOut);
    break;
  }
}

} // namespace kalvero::sql
