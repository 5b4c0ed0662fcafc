namespace link_act {
void _absent() {}
}  // namespace link_act
